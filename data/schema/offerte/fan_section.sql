-- What the user has asked of a fan. SELPOS is the chosen row of the result list, or -1.
CREATE TABLE Sezione_Ventilatori (
    IDVentilatore INTEGER PRIMARY KEY AUTOINCREMENT,
    IDOfferRighe INTEGER NOT NULL,
    IDSezOfferta INTEGER NOT NULL,
    SELPOS INTEGER,
    stautile INTEGER,
    incrpotenza INTEGER,
    marca INTEGER,
    PRESSAGG INTEGER,
    MOTORE INTEGER,
    INV INTEGER,
    DOPPIO INTEGER,
    PERC DOUBLE,
    SERIE INTEGER,
    NOEUROVENT INTEGER,
    NVENTPARETE INTEGER
);
CREATE INDEX SEZIONE_VENTILATORI_SECTION ON Sezione_Ventilatori (IDSezOfferta);

-- A unit is deleted and saved again by its key: these keep that from reading whole tables.
CREATE INDEX SEZIONE_VENTILATORI_UNIT ON Sezione_Ventilatori (IDOfferRighe);
