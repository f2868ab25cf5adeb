-- The price list, in the currency that the setting VALUTAPREZZI names.
CREATE TABLE PREZZI (
    ID INTEGER PRIMARY KEY,
    CODINTERNO VARCHAR(50) COLLATE NOCASE NOT NULL UNIQUE,
    DESCRIZIONE VARCHAR(255) COLLATE NOCASE,
    PREZZO CURRENCY NOT NULL DEFAULT 0,
    UM VARCHAR(5) COLLATE NOCASE DEFAULT 'NR',
    PESO DOUBLE,                         -- kg per unit
    DIMENSIONE DOUBLE,
    ESCLUSIONE SMALLINT,                 -- 1 = left out of units that a dealer assembles
    CODARTICOLO VARCHAR(50) COLLATE NOCASE,
    IDDESCR INTEGER,                     -- text number of the description
    IDARTICOLO INTEGER,                  -- positive when linked to an article of the management system
    FORNITORE VARCHAR(50) COLLATE NOCASE,
    AGGIORNAMENTO DATE,
    CATEGORIA INTEGER
);
