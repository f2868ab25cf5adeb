-- The standard plate pack of a size. Lengths in mm.
CREATE TABLE RECUPERATORE_STATICO (
    IDMacchina INTEGER NOT NULL,
    LARGHEZZA SMALLINT, -- across the unit
    LATO SMALLINT,      -- of the plates
    NPACCHI DOUBLE,
    PASSO DOUBLE,       -- from plate to plate; 0 for any
    OPZIONE1 DOUBLE,
    OPZIONE2 DOUBLE,
    OPZIONE3 SMALLINT
);
