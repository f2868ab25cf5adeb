-- The unit series and their sizes. In a series or size column, -1 stands for all.

-- A size is designated PREFISSO (else NOME), its own Sigla, SUFFISSO.
CREATE TABLE [SERIE MACCHINE] (
    IDSERIE INTEGER PRIMARY KEY,
    NOME VARCHAR(50) COLLATE NOCASE,
    IDDESCR INTEGER NOT NULL DEFAULT 0,
    TEMPLATE INTEGER NOT NULL DEFAULT 0, -- 1 or 2: units are copies of a template
    BMPSTAMPA VARCHAR(50) COLLATE NOCASE,
    RISERVATO6 INTEGER,
    SUFFISSO VARCHAR(50) COLLATE NOCASE,
    GUIDATA INTEGER NOT NULL DEFAULT 0, -- 1: the wizard leads through all its pages
    EUROVENT BOOLEAN,
    RISERVATO10 INTEGER,
    RISERVATO11 INTEGER,
    DIMFISSE BOOLEAN NOT NULL DEFAULT 0,
    PREFISSO VARCHAR(50) COLLATE NOCASE
);

-- Lengths in mm. For a template series H1 and B1 hold the lowest and the highest air flow.
CREATE TABLE MACCHINE (
    IDMacchina INTEGER PRIMARY KEY,
    NumeroMacchina INTEGER NOT NULL, -- rank in the series
    Sigla VARCHAR(50) COLLATE NOCASE,
    HMacchina INTEGER NOT NULL, -- inner height
    BMacchina INTEGER NOT NULL, -- inner width
    IDTelaio INTEGER NOT NULL DEFAULT 0,
    IDVentilatore INTEGER NOT NULL DEFAULT 0,
    H1 INTEGER NOT NULL, -- air-passage height
    B1 INTEGER NOT NULL, -- air-passage width
    Profbase INTEGER NOT NULL DEFAULT 0,
    moltmin1 DOUBLE NOT NULL DEFAULT 0,
    percmin1 DOUBLE NOT NULL DEFAULT 0,
    moltmin2 DOUBLE NOT NULL DEFAULT 0,
    percmin2 DOUBLE NOT NULL DEFAULT 0,
    NFILTRIMEZZI INTEGER NOT NULL DEFAULT 0,
    NFILTRIINTERI INTEGER NOT NULL DEFAULT 0,
    TEMPOIMBALLO DOUBLE NOT NULL DEFAULT 0, -- minutes
    IDSERIE INTEGER NOT NULL DEFAULT -1,
    HPIANO INTEGER NOT NULL DEFAULT 0 -- two-deck casing: inner height of each deck; 0 for one deck
);

-- The section types that a series does NOT allow.
CREATE TABLE [SEZIONI PER SERIE] (
    IDSEZIONE INTEGER NOT NULL,
    IDSERIE INTEGER NOT NULL,
    IDMENU INTEGER NOT NULL DEFAULT 0
);

-- What a unit may be used for.
CREATE TABLE [APPLICAZIONI UTA] (
    IDTIPO INTEGER PRIMARY KEY,
    IDDESCR INTEGER NOT NULL DEFAULT 0,
    IDDESCRSTAMPA INTEGER NOT NULL DEFAULT 0,
    ECODESIGN BOOLEAN NOT NULL DEFAULT 0 -- the regulation covers this use
);
