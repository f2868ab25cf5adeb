-- The holes of the sheet-metal parts. Text columns after CODICELAM are formulas; lengths are in mm.
CREATE TABLE [FORI PER LAMIERE] (
    ID INTEGER PRIMARY KEY,
    CODICELAM VARCHAR(200) COLLATE NOCASE NOT NULL, -- the part; "PANN-E" and "PANN-I" serve every panel skin
    X VARCHAR(200) COLLATE NOCASE,
    Y VARCHAR(200) COLLATE NOCASE,
    PASSO VARCHAR(200) COLLATE NOCASE,              -- pitch of a row; 0 for a single hole
    DIMENSIONE VARCHAR(200) COLLATE NOCASE,         -- diameter, or width of a cut-out
    ANGOLO SMALLINT DEFAULT 0,                      -- direction of a row
    RIPETIZIONI VARCHAR(200) COLLATE NOCASE,
    XFINE VARCHAR(200) COLLATE NOCASE,              -- end of a row
    YFINE VARCHAR(200) COLLATE NOCASE,
    FORMA SMALLINT DEFAULT 1,                       -- 1 round, 2 rectangular
    ALTEZZA VARCHAR(200) COLLATE NOCASE,            -- of a cut-out
    COND VARCHAR(300) COLLATE NOCASE,               -- empty holds
    RIFX SMALLINT DEFAULT 0,                        -- the bends that X and Y are measured from
    RIFY SMALLINT DEFAULT 0
);
CREATE INDEX fori_per_lamiere_part ON [FORI PER LAMIERE] (CODICELAM);
