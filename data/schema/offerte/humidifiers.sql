-- One row for each humidifier; IDOffer holds the unit's key. For packs and sprays deltax and fattsic hold the outlet
-- temperature and humidity, and sovrCurve the saturation efficiency.
CREATE TABLE SEZIONE_UMIDVAPORE (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDOffer INTEGER NOT NULL,
    IDSezOfferta INTEGER NOT NULL,
    IdProduttore INTEGER,
    portataVapore DOUBLE,
    posComboProduttori INTEGER,
    tipoControllo INTEGER,
    tipoUmidif INTEGER,
    UmRel DOUBLE,
    TempIn DOUBLE,
    deltax DOUBLE,
    fattsic DOUBLE,
    ncircuiti INTEGER,
    portataind INTEGER,
    matpompa INTEGER,
    smorzpompa INTEGER,
    sovrCurve DOUBLE,
    tipoSonda SMALLINT,
    tipokit SMALLINT,
    RISERVA INTEGER,
    TipoProduttore INTEGER,
    costruttore SMALLINT,
    UmInOut DOUBLE
);
CREATE INDEX SEZIONE_UMIDVAPORE_SECTION ON SEZIONE_UMIDVAPORE (IDSezOfferta);
CREATE INDEX SEZIONE_UMIDVAPORE_UNIT ON SEZIONE_UMIDVAPORE (IDOffer);
