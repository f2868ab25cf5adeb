-- The sales agencies that exchange offers. COMPANY is the setting of that name, or -1 for every edition.
CREATE TABLE AGENZIE (
    IDAGENZIA INTEGER PRIMARY KEY,
    AGENZIA VARCHAR(80) COLLATE NOCASE,
    CODAGENZIA VARCHAR(4) COLLATE NOCASE,
    COMPANY INTEGER DEFAULT -1
);

-- The variants of the printed offer. Type n above 0 uses the layouts "name_n.ogl" where they exist.
CREATE TABLE TIPOSTAMPA (
    IDTIPOSTAMPA INTEGER PRIMARY KEY,
    DESCRIZIONE VARCHAR(50) COLLATE NOCASE,
    IDDESCR INTEGER
);
