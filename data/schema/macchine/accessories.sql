-- The values of every accessory. A value's id is unique over all accessories.
CREATE TABLE ACCESSORI (
    IDValAccessorio INTEGER PRIMARY KEY,
    IDAccessorio INTEGER NOT NULL,
    IDDescr INTEGER NOT NULL,
    [Default] BOOLEAN NOT NULL DEFAULT 0,
    orderacc SMALLINT NOT NULL DEFAULT 0,
    -- 0 a list, 1 a check box, whose ticked value has CHECK 1 and whose other value CHECK 0
    tipo SMALLINT NOT NULL DEFAULT 0,
    [CHECK] SMALLINT,
    PrintAlways BOOLEAN NOT NULL DEFAULT 0,
    -- The accessories that choosing the value enables and disables, separated by semicolons
    Abilita VARCHAR(49) COLLATE NOCASE,
    Disabilita VARCHAR(49) COLLATE NOCASE,
    CODPREZZO VARCHAR(255) COLLATE NOCASE,
    VAL1 DOUBLE,
    VAL2 DOUBLE,
    VAL3 DOUBLE
);

-- Which section types have an accessory. With [select] it starts disabled.
CREATE TABLE ACCESSORI_PER_SEZIONE (
    IDSezione INTEGER NOT NULL,
    IDAccessorio INTEGER NOT NULL,
    [ORDER] SMALLINT NOT NULL DEFAULT 0,
    [select] BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (IDSezione, IDAccessorio)
);

-- What this installation offers: only the accessories and values that have a row in the two tables below.
-- A visibility is a number or a formula, and hides unless it is 0. A column that is not null overrides the catalogue.
CREATE TABLE ACCESSORI_PER_SEZIONE_LOC (
    IDAccessorio INTEGER PRIMARY KEY,
    visibile VARCHAR(255) COLLATE NOCASE,
    [SELECT] BOOLEAN
);

CREATE TABLE ACCESSORI_LOC (
    IDValAccessorio INTEGER PRIMARY KEY,
    IDAccessorio INTEGER NOT NULL,
    VISIBILE VARCHAR(255) COLLATE NOCASE,
    [Default] BOOLEAN NOT NULL DEFAULT 0,
    -- Minutes of labour
    TEMPO DOUBLE,
    Abilita VARCHAR(49) COLLATE NOCASE,
    Disabilita VARCHAR(49) COLLATE NOCASE,
    IDDESCR INTEGER,
    VAL1 DOUBLE,
    VAL2 DOUBLE,
    VAL3 DOUBLE,
    [CHECK] SMALLINT,
    -- 5 makes the accessory a check box
    TIPO SMALLINT
);
