-- Electric steam producers. COSTRUTTORE: 0 CAREL, 1 ELSTEAM; plus 99 for the range with heating elements.
-- MONOFASE: 0 three-phase only, 1 either supply, 2 single-phase only. PORTATA in kg/h, POTENZA in kW, sizes in mm.
CREATE TABLE PRODUTTORI (
    IDPRODUTTORE INTEGER PRIMARY KEY,
    NDISTRIBUTORI INTEGER,
    MODELLO TEXT COLLATE NOCASE,
    NCILINDRI INTEGER,
    COSTRUTTORE INTEGER,
    MONOFASE INTEGER,
    PORTATA DOUBLE,
    PESO DOUBLE,
    POTENZA DOUBLE,
    TENSIONE INTEGER,
    FREQUENZA INTEGER,
    CORRENTE DOUBLE,
    LARGHEZZA INTEGER,
    ALTEZZA INTEGER,
    PROFONDITA INTEGER
);

-- The distributors that go with a producer: NUMERO of them, each LUNG mm long and good for PORTATA kg/h.
CREATE TABLE DISTRIBUTORI (
    ID INTEGER PRIMARY KEY,
    IDPRODUTTORE INTEGER,
    LUNG INTEGER,
    DIAMETRO INTEGER,
    PORTATA DOUBLE,
    NUMERO INTEGER
);

-- Distributors of network steam. A row serves flows up to PORTMIN kg/h, with as many distributors of PORTATA kg/h
-- as it takes. TIPO: 1 plain, 2 with a control valve. CODICE is the price code.
CREATE TABLE DISTRIBUTORIRETE (
    ID INTEGER PRIMARY KEY,
    PORTMIN DOUBLE,
    PORTATA DOUBLE,
    CODICE TEXT COLLATE NOCASE,
    LEN INTEGER,
    TIPO INTEGER,
    DIAMETRO INTEGER
);

-- The steam flows, kg/h, on offer in a template unit of each size.
CREATE TABLE UMIDIFICATORE_STD (
    IDPRODUTTORESTD INTEGER PRIMARY KEY,
    PORTATA DOUBLE,
    IDDESCR INTEGER,
    IDMACCHINA INTEGER
);
