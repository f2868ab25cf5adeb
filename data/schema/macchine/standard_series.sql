-- The standard series: models sold by size, each built from a template unit.

-- A model of a size for a kind of plant (TIPOBATTERIA of the unit: 20 two pipes, 40 four pipes). IDOFFERRIGHE is
-- the template unit in the template archive. Length in mm, weight in kg, price in the price-list currency; a ducted
-- unit is priced from its parts and has 0. The casing columns are those of OFFERTE_RIGHE.
CREATE TABLE [MACCHINE CATALOGO] (
    ID INTEGER PRIMARY KEY,
    IDMacchina INTEGER NOT NULL, -- key of MACCHINE
    TIPOBATTERIA INTEGER NOT NULL DEFAULT 20,
    IDOFFERRIGHE INTEGER NOT NULL,
    PREZZO CURRENCY NOT NULL DEFAULT 0,
    LUNGHEZZA INTEGER NOT NULL DEFAULT 0,
    PESO DOUBLE NOT NULL DEFAULT 0,
    Serie INTEGER,
    SpessorePannelli INTEGER,
    Isolante INTEGER,
    MatInterno INTEGER,
    MatEsterno INTEGER
);

-- Coefficients of a size, read by position: column 1 the size, then 29 values. The 1st is the nominal air flow
-- (m³/h), the 6th the drop of the supply filter at that flow (Pa), the 10th the exponent of the flow in that drop,
-- the 16th the drop of the pre-filter (Pa).
CREATE TABLE COEFFUNIT (
    IDMACCHINA INTEGER NOT NULL,
    C1 DOUBLE, C2 DOUBLE, C3 DOUBLE, C4 DOUBLE, C5 DOUBLE, C6 DOUBLE, C7 DOUBLE, C8 DOUBLE, C9 DOUBLE, C10 DOUBLE,
    C11 DOUBLE, C12 DOUBLE, C13 DOUBLE, C14 DOUBLE, C15 DOUBLE, C16 DOUBLE, C17 DOUBLE, C18 DOUBLE, C19 DOUBLE,
    C20 DOUBLE, C21 DOUBLE, C22 DOUBLE, C23 DOUBLE, C24 DOUBLE, C25 DOUBLE, C26 DOUBLE, C27 DOUBLE, C28 DOUBLE,
    C29 DOUBLE
);

-- The curves of a size's built-in fan: terms COEFF × Q^GRADO (Q in m³/h) of the available static pressure (TIPODATO
-- 0, Pa) or of the absorbed power (1, W), at the speed step VEL (0 to 16), valid from LIMITEMIN to LIMITEMAX m³/h.
CREATE TABLE COEFFICIENTIPRESSVAR (
    ID INTEGER PRIMARY KEY,
    IDMACCHINA INTEGER NOT NULL,
    COEFF DOUBLE NOT NULL,
    TIPODATO INTEGER NOT NULL DEFAULT 0,
    GRADO INTEGER NOT NULL DEFAULT 0,
    VEL INTEGER NOT NULL DEFAULT 16,
    LIMITEMIN DOUBLE NOT NULL DEFAULT 0,
    LIMITEMAX DOUBLE NOT NULL DEFAULT 0
);

-- The further options of a series, offered in the grid of its options dialog, read by position: the option's place
-- in the unit's options plus 1, the series, the text of its name, and 1 when it is offered.
CREATE TABLE ACCESSORIxSERIE (
    IDACCESSORIO INTEGER NOT NULL,
    SERIEMACCHINA INTEGER NOT NULL,
    IDDESCR INTEGER NOT NULL,
    VISIBILE INTEGER NOT NULL DEFAULT 1
);

-- The pressure drop of a part of a ducted size, Pa = COEFF × Q^ESPONENTE with Q in m³/h. CODICE: 118 its standard
-- filter, 106 the G4, 102 the F7 and 103 the electrostatic filter that an option puts in its place; 210 to 213 the
-- shut-off damper, the supply and the return grille and the mixing section, which the fan counts.
CREATE TABLE [PERDITE STANDARD] (
    ID INTEGER PRIMARY KEY,
    IDMACCHINA INTEGER NOT NULL,
    CODICE INTEGER NOT NULL,
    COEFF DOUBLE NOT NULL,
    ESPONENTE DOUBLE NOT NULL
);

-- What a size of a standard series knows of its plate exchanger and of the electric heaters built in around it, from
-- tests on the unit. A drop is K × (Q / PORTATARIF)^ESP with Q the unit's air flow in m³/h: the plates' own drop on
-- either side is K1 (laminar, ESP1) plus K2 (entry and exit, ESP2), Pa at PORTATARIF; RENDRIF is the efficiency, %,
-- measured at PORTATAREND. VARIANTE 1: the size is built in its low-drop variant. The heaters' drops, Pa at
-- PORTATARIF along ESP2, are K3 for the pre-heater ahead of the plates and K4 for the post-heater after them; an
-- option (OPZIONEQ, -1 none) may add Q2 × Q + Q1 × Q². TIPORESISTENZA 1: the heaters are electric;
-- TAGLIARESISTENZA gives their supply. Each heater comes in two ratings, kW. ARIAUSCITA 1: the unit's coils are
-- calculated for the air that leaves the plates.
CREATE TABLE [RECUPERO STANDARD] (
    ID INTEGER PRIMARY KEY,
    IDMacchina INTEGER NOT NULL, -- key of MACCHINE
    PORTATARIF DOUBLE NOT NULL,
    ESP1 DOUBLE NOT NULL DEFAULT 1,
    ESP2 DOUBLE NOT NULL DEFAULT 2,
    K1 DOUBLE NOT NULL DEFAULT 0,
    K2 DOUBLE NOT NULL DEFAULT 0,
    VARIANTE INTEGER NOT NULL DEFAULT 0,
    RENDRIF DOUBLE NOT NULL DEFAULT 0,
    PORTATAREND DOUBLE NOT NULL DEFAULT 0,
    K3 DOUBLE NOT NULL DEFAULT 0,
    K4 DOUBLE NOT NULL DEFAULT 0,
    Q1 DOUBLE NOT NULL DEFAULT 0,
    Q2 DOUBLE NOT NULL DEFAULT 0,
    OPZIONEQ INTEGER NOT NULL DEFAULT -1,
    TIPORESISTENZA INTEGER NOT NULL DEFAULT 1,
    TAGLIARESISTENZA INTEGER NOT NULL DEFAULT 0,
    POTPRE1 DOUBLE NOT NULL DEFAULT 0,
    POTPRE2 DOUBLE NOT NULL DEFAULT 0,
    POTPOST1 DOUBLE NOT NULL DEFAULT 0,
    POTPOST2 DOUBLE NOT NULL DEFAULT 0,
    ARIAUSCITA INTEGER NOT NULL DEFAULT 0
);
