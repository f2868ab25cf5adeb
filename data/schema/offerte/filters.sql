-- What a filter section keeps besides its accessories. IDOffer is the unit.
CREATE TABLE SEZIONE_FILTRI (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDOffer INTEGER NOT NULL,
    IDSezOfferta INTEGER NOT NULL,
    Marca VARCHAR(255) COLLATE NOCASE,
    EXTRAALTEZZA DOUBLE
);
CREATE INDEX sezione_filtri_section ON SEZIONE_FILTRI (IDSezOfferta);

-- A unit is deleted and saved again by its key: these keep that from reading whole tables.
CREATE INDEX SEZIONE_FILTRI_UNIT ON SEZIONE_FILTRI (IDOffer);
