-- The water and direct-expansion coils of each unit size, tried from the fewest rows on. An empty construction column
-- leaves the choice to the user; an empty size fills the air passage; without circuits they follow the
-- user's pressure-drop limit.
CREATE TABLE [SEZIONE BATTERIA] (
    IDMACCHINA INTEGER NOT NULL,
    SECTTYPE INTEGER NOT NULL,
    GEOMETRIA INTEGER,
    MATTUBI INTEGER,    -- place in the tube list, from 1
    MATALETTA INTEGER,  -- place in the fin list, from 0
    PASSOALETTE DOUBLE,
    RANGHI DOUBLE NOT NULL,  -- 0, of a direct-expansion coil: as many as the request needs
    CIRCUITI INTEGER,
    MATCOLLETTORI INTEGER,
    ALTEZZA INTEGER,
    BASE INTEGER,
    SIGLA TEXT COLLATE NOCASE,
    PREZZO DOUBLE DEFAULT 0,  -- the price class that has this coil; 0 for all
    PESO DOUBLE,
    TUBISALTATI INTEGER DEFAULT 0,
    HEADERDIAM INTEGER,
    -- The share of the surface that counts in cooling and in heating, then the maker's corrections.
    COEFF1 DOUBLE, COEFF2 DOUBLE, COEFF3 DOUBLE, COEFF4 DOUBLE, COEFF5 DOUBLE,
    F1 DOUBLE, F2 DOUBLE,
    ASECCO DOUBLE, BSECCO DOUBLE, CSECCO DOUBLE, DSECCO DOUBLE,
    AUMIDO DOUBLE, BUMIDO DOUBLE, CUMIDO DOUBLE, DUMIDO DOUBLE,
    ASECCOHC DOUBLE, BSECCOHC DOUBLE, CSECCOHC DOUBLE, DSECCOHC DOUBLE
);
