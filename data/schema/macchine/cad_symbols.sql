-- Written with scripts/sample_drawings, which fills the tables. The section symbols of the production drawing.

-- The symbol block of a section type: the drawing file NOME.dxf of the drawings folder, for sections at least
-- LUNGHEZZA mm long (0: any). The first row that fits is taken.
CREATE TABLE SIMBOLICAD (
    IDSIMBOLO INTEGER PRIMARY KEY,
    IDSEZIONE INTEGER NOT NULL,
    LUNGHEZZA DOUBLE NOT NULL DEFAULT 0,
    NOME VARCHAR(50) NOT NULL COLLATE NOCASE
);

-- The points of a symbol's rows of dimensions: in row SERIE, point POS lies POSX mm after the one before (the first
-- after the symbol's start); LEN is the length that the row carries over to the next symbol.
CREATE TABLE POSQUOTE (
    ID INTEGER PRIMARY KEY,
    NOME VARCHAR(50) NOT NULL COLLATE NOCASE,
    POSX DOUBLE NOT NULL,
    POS INTEGER NOT NULL,
    LEN DOUBLE NOT NULL,
    SERIE INTEGER NOT NULL
);
