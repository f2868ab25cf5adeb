-- The droplet separators that may follow a cooling coil. ID is the type, by which the price matrices list it.
CREATE TABLE SEPARATORIBATTERIE (
    ID INTEGER PRIMARY KEY,
    DESCRIZIONE VARCHAR(100) COLLATE NOCASE,
    IDDESCR INTEGER NOT NULL, -- its name in the list
    VELMIN DOUBLE,            -- face velocities for which it is made, m/s
    VELMAX DOUBLE,
    MATALETTE INTEGER,
    MATTELAIO INTEGER,
    IDPERDITE INTEGER,        -- its pressure-drop curve; 0 by its type, -1 from the coil's maker
    IDDESCRSTAMPA INTEGER,    -- its materials on the data sheet; 0 by its type
    SPESSORE INTEGER          -- depth, mm
);

-- Pre-computed performances of the coil of each unit size. m³/h, °C, %, kW, kg/h, dm³/h, kPa.
CREATE TABLE BEA (
    PORTATA DOUBLE NOT NULL,
    TINLIQ DOUBLE NOT NULL,
    TOUTLIQ DOUBLE NOT NULL,
    TAIRING DOUBLE NOT NULL,
    URAIRING DOUBLE,
    POTTOTALE DOUBLE,
    POTSENSIBILE DOUBLE,
    TAIROUT DOUBLE,
    CONDENSA DOUBLE,
    PORTATALIQ DOUBLE,
    DPLIQ DOUBLE,
    IDAHU INTEGER NOT NULL,
    CALDA BOOLEAN NOT NULL
);
CREATE INDEX BEA_SIZE ON BEA (IDAHU);

-- POTENZA is in kW, BASE and ALT in mm. CODICE is the price code, whose price includes NSTADIBASE stages.
CREATE TABLE [BATTERIE ELETTRICHE] (
    IDMODELLO INTEGER PRIMARY KEY,
    POTENZA DOUBLE NOT NULL,
    NSTADI SMALLINT NOT NULL,
    NSTADIBASE SMALLINT NOT NULL,
    BASE SMALLINT NOT NULL,
    ALT SMALLINT NOT NULL,
    CODICE VARCHAR(50) COLLATE NOCASE,
    IDMACCHINA INTEGER NOT NULL DEFAULT -1 -- -1 for every size
);

-- The length in mm of a heater section of up to NUMSTADI stages.
CREATE TABLE [LUNGHEZZE BATTERIA ELETTRICA] (
    IDMACCHINA INTEGER NOT NULL DEFAULT -1,
    NUMSTADI SMALLINT NOT NULL,
    LEN DOUBLE NOT NULL
);
