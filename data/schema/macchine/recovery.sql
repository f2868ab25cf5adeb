-- The standard exchangers of a unit size. tipo is 1 for a plate exchanger and 2 for a wheel.
CREATE TABLE [RECUPERATORI STD] (
    ID INTEGER PRIMARY KEY,
    IDMacchina INTEGER,
    tipo INTEGER,
    Descrizione TEXT COLLATE NOCASE,
    codice TEXT COLLATE NOCASE,
    tiporec INTEGER,
    passoaletta INTEGER,
    altezza INTEGER,
    lunghezza INTEGER,
    Ricircolo INTEGER,
    BYPASS INTEGER,
    OPZIONE1 INTEGER,
    OPZIONE2 INTEGER,
    OPZIONE3 INTEGER,
    QTA INTEGER DEFAULT 1
);
