-- Where the 3-D model places each copy of a section's sheet-metal parts: positions as formulas of the section's
-- variables (mm, in the module), the placement mode and face of the sheet-metal part builder. Only rows of TIPO 2 are
-- placed; PX, PY and PZ are kept for the drawings that share the table.
CREATE TABLE [ASSEMBLY INFO] (
    ID INTEGER PRIMARY KEY,
    IDSEZIONE INTEGER NOT NULL,             -- a section type
    PARTNAME VARCHAR(200) COLLATE NOCASE,   -- the part's name (DESCRIZIONE of LAMIERATI)
    REFERENCE INTEGER NOT NULL,             -- the copy, from 1 to the part's quantity
    POSX VARCHAR(200) COLLATE NOCASE,
    POSY VARCHAR(200) COLLATE NOCASE,
    POSZ VARCHAR(200) COLLATE NOCASE,
    ORIZ INTEGER,                           -- the placement mode: 0, 1 or 2
    ROTX INTEGER,                           -- the face of modes 0 and 1
    ROTY INTEGER,                           -- of mode 2: 0 or 1
    ROTZ INTEGER,
    PX DOUBLE, PY DOUBLE, PZ DOUBLE,
    TIPO INTEGER
);
