-- Sound attenuation in dB by octave band. CODICE is a section type, or the key of a part. The casing's row is also
-- found by its IDATT, which is therefore its CODICE + 1.
CREATE TABLE ATTENUAZIONI_SEZ (
    IDATT INTEGER PRIMARY KEY,
    CODICE DOUBLE NOT NULL,
    HZ63 DOUBLE, HZ125 DOUBLE, HZ250 DOUBLE, HZ500 DOUBLE, HZ1000 DOUBLE, HZ2000 DOUBLE, HZ4000 DOUBLE, HZ8000 DOUBLE,
    DESCRIZIONE VARCHAR(100) COLLATE NOCASE
);
