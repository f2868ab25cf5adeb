CREATE TABLE SEZIONI (
    IDSEZIONE INTEGER PRIMARY KEY,       -- the section type code
    DESCRIZIONE VARCHAR(50) COLLATE NOCASE,
    NUMACC SMALLINT,                     -- NULL: as many as ACCESSORI_PER_SEZIONE lists
    IDPERDITE INTEGER,                   -- key of the type's pressure-drop rows
    LEN INTEGER,                         -- default length, mm
    IDDESCR INTEGER,                     -- text number of the name
    TMIN DOUBLE,                         -- air temperatures accepted, °C; NULL = no limit
    TMAX DOUBLE,
    POSPESO SMALLINT                     -- position of the type's column in [pesi sezione]; NULL = none
);
