-- The impellers that a unit size takes, mm: of one and of two housed fans, and of plug fans (PF).
CREATE TABLE VENTILATORE (
    IDMacchina INTEGER PRIMARY KEY,
    RISERVA2 SMALLINT,
    RISERVA3 SMALLINT,
    RISERVA4 SMALLINT,
    RISERVA5 SMALLINT,
    MAXDIAM INTEGER,
    MAXDIAMDOPPIO INTEGER,
    MINDIAM INTEGER,
    MINDIAMDOPPIO INTEGER,
    PESO DOUBLE,
    MAXDIAMPF INTEGER, -- also the limit for any fan
    RISERVA12 INTEGER,
    MINDIAMPF INTEGER,
    MAXDIAMPFDOPPIO INTEGER,
    MINDIAMPFDOPPIO INTEGER,
    MAXDIAMEBM INTEGER
);

-- Fixed lengths for a housed fan on a motor slide, mm; 0 leaves one to be calculated. Any slide is 99 for the section's
-- length and -1 for those of the base frame: with an end outlet, with a top or bottom outlet, and under the fan.
CREATE TABLE [LEN_VENTILATORE] (
    DIMVENTILATORE INTEGER NOT NULL,
    IDSLITTA INTEGER NOT NULL,
    LUNGHSEZIONE SMALLINT,
    LUNGBAS1 SMALLINT,
    LUNGBAS2 SMALLINT,
    LUNGBASVENT SMALLINT
);

-- The only fans that a model of a standard series may have, and its heat wheel.
CREATE TABLE [SEZIONI CATALOGO] (
    ID INTEGER PRIMARY KEY,
    IDMAcchinaCat INTEGER NOT NULL,
    Serie INTEGER NOT NULL,
    CodVent VARCHAR(50) COLLATE NOCASE,
    CostruttoreVent INTEGER NOT NULL DEFAULT 1,
    SerieVent INTEGER NOT NULL DEFAULT 0,
    NUMVENT INTEGER,
    RotorType INTEGER,
    DiamRecRot INTEGER,
    AltRecRot INTEGER,
    ThicknessRecRot INTEGER
);
