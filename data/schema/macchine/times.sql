-- The minutes that an operation takes in a cost centre, at three sizes.
CREATE TABLE [TEMPI COMPONENTI] (
    CODICE VARCHAR(19) COLLATE NOCASE NOT NULL,
    IDCC INTEGER NOT NULL,
    VMIN DOUBLE, TMIN DOUBLE,
    VMED DOUBLE, TMED DOUBLE,
    VMAX DOUBLE, TMAX DOUBLE,
    COND VARCHAR(254) COLLATE NOCASE,     -- formula; empty = always
    VARIABILE VARCHAR(254) COLLATE NOCASE -- formula of the quantity; empty = 1
);

-- The seven phases of production.
CREATE TABLE [FASI LAVORAZIONI] (
    ID INTEGER PRIMARY KEY,
    FASE INTEGER NOT NULL,
    IDCC INTEGER NOT NULL,                -- cost centre, 1 to 7
    COSTO DOUBLE NOT NULL DEFAULT 0,      -- an hour; 0 = the price of MDP
    CODICE VARCHAR(10) COLLATE NOCASE,
    NOME VARCHAR(50) COLLATE NOCASE
);
