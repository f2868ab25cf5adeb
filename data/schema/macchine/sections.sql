-- The length in mm of a section type in one unit size. Without a row the type's LEN of [SEZIONI] holds.
CREATE TABLE LUNGHEZZE (
    IDMACCHINA INTEGER NOT NULL,
    IDSEZIONE INTEGER NOT NULL,
    LEN INTEGER NOT NULL,
    PRIMARY KEY (IDMACCHINA, IDSEZIONE)
);

-- Lengths that follow from the section's own values. The first row whose condition holds replaces the catalogue's
-- length, which its formula can read as @LENCATALOGO@. A negative result is a length that is not to be rounded.
CREATE TABLE [FORMULE LUNGHEZZE] (
    IDSEZIONE INTEGER NOT NULL,
    [ORDER] SMALLINT NOT NULL DEFAULT 0,
    COND VARCHAR(255) COLLATE NOCASE,
    FORMULA VARCHAR(255) COLLATE NOCASE NOT NULL
);

-- Air pressure drop in Pa at face velocities of 1.5 to 10 m/s. A curve may leave points out.
CREATE TABLE [PERDITE DI CARICO VAR] (
    IDSEZIONE INTEGER PRIMARY KEY,
    DESCRIZIONE VARCHAR(100) COLLATE NOCASE,
    V15 DOUBLE, V20 DOUBLE, V25 DOUBLE, V30 DOUBLE, V35 DOUBLE, V40 DOUBLE,
    V45 DOUBLE, V50 DOUBLE, V55 DOUBLE, V60 DOUBLE, V65 DOUBLE, V70 DOUBLE,
    V75 DOUBLE, V80 DOUBLE, V85 DOUBLE, V90 DOUBLE, V95 DOUBLE, V100 DOUBLE
);

-- Minutes of labour, as formulas. IDSEZIONE is a section type, 99 for every section, or a part of the casing.
CREATE TABLE [TEMPI MANODOPERA] (
    IDSEZIONE INTEGER NOT NULL,
    COND VARCHAR(255) COLLATE NOCASE,
    TEMPO VARCHAR(255) COLLATE NOCASE NOT NULL,
    DESCRIZIONE VARCHAR(100) COLLATE NOCASE,
    FASE SMALLINT NOT NULL DEFAULT 1
);

-- The sub-sections of each multi-section, in the direction of the air.
CREATE TABLE MULTISEZIONI (
    IDSEZIONE INTEGER NOT NULL,
    [ORDER] SMALLINT NOT NULL,
    IDSOTTOSEZIONE INTEGER NOT NULL,
    PRIMARY KEY (IDSEZIONE, [ORDER])
);
