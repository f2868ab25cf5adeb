-- A sample of the management system's job-order database, as the job-order transfer writes into it: headers, their
-- lines (one a unit), the material rows of each line, the article register and its categories, and what the two
-- procedures work out. PostgreSQL. The management system has its own; this one serves a demonstration and the tests.

CREATE TABLE dbo_categoria (
    idcategoria SERIAL PRIMARY KEY,
    codcat VARCHAR(20) NOT NULL UNIQUE,
    descr VARCHAR(100),
    standard SMALLINT NOT NULL DEFAULT 1 -- 1 kept in stock, 2 ordered for each job, 3 made in the factory
);

CREATE TABLE dbo_ARTICOLO (
    idarticolo SERIAL PRIMARY KEY,
    codiceint VARCHAR(50) NOT NULL DEFAULT '',
    descr VARCHAR(255) NOT NULL DEFAULT '',
    idcategoria INTEGER NOT NULL DEFAULT 0,
    idcategoria2 INTEGER NOT NULL DEFAULT 0,
    qtascorta DOUBLE PRECISION NOT NULL DEFAULT 0, -- stock kept
    unitaprezzo SMALLINT NOT NULL DEFAULT 0,       -- 1 kg, 2 pieces, 3 m², 4 m
    codforstd INTEGER NOT NULL DEFAULT 0,          -- usual supplier
    inseritogest SMALLINT NOT NULL DEFAULT 0,      -- 0: entered by a transfer, not yet checked by the office
    prezzo DOUBLE PRECISION NOT NULL DEFAULT 0,
    note VARCHAR(255)
);
CREATE INDEX articolo_codice ON dbo_ARTICOLO (codiceint);

CREATE TABLE dbo_COMTESTA (
    idcommessa SERIAL PRIMARY KEY,
    anno INTEGER NOT NULL,
    commessa INTEGER NOT NULL,
    cliente VARCHAR(50),
    compilatoil DATE,
    compilatoda VARCHAR(50),
    rifcliente VARCHAR(255),
    idagenzia INTEGER NOT NULL DEFAULT 0,
    lavora BOOLEAN NOT NULL DEFAULT TRUE,
    UNIQUE (anno, commessa)
);

CREATE TABLE dbo_COMRIGHE (
    idcomm23 SERIAL PRIMARY KEY,
    idcommessa INTEGER NOT NULL REFERENCES dbo_COMTESTA,
    qta INTEGER NOT NULL DEFAULT 1,
    riferimento VARCHAR(255),
    modello VARCHAR(100),
    val DOUBLE PRECISION NOT NULL DEFAULT 0,
    datains DATE,
    commessariga VARCHAR(50),
    attivaf BOOLEAN NOT NULL DEFAULT FALSE, -- the workshop has started the line
    terzista INTEGER NOT NULL DEFAULT 0,
    costomateriali DOUBLE PRECISION NOT NULL DEFAULT 0 -- worked out by AGGIORNARIGADBASE
);

CREATE TABLE dbo_DBASE (
    indice SERIAL PRIMARY KEY,
    idcomm23 INTEGER NOT NULL REFERENCES dbo_COMRIGHE,
    idcommessa INTEGER NOT NULL REFERENCES dbo_COMTESTA,
    componentestd SMALLINT NOT NULL DEFAULT 1, -- the category's standard; 3 a component of the casing
    idcategoria INTEGER NOT NULL DEFAULT 0,
    idarticolo INTEGER NOT NULL REFERENCES dbo_ARTICOLO,
    qtarichiesta DOUBLE PRECISION NOT NULL DEFAULT 0,
    daordinare BOOLEAN NOT NULL DEFAULT FALSE,
    prezzocompnostd DOUBLE PRECISION NOT NULL DEFAULT 0,
    consegnarichiesta DATE,
    consegnaconcordata DATE,
    magazzino SMALLINT NOT NULL DEFAULT 0,
    importo DOUBLE PRECISION NOT NULL DEFAULT 0 -- worked out by AGGIORNARIGADBASE
);

-- What a job order needs of each article, worked out by SOMMAQTAMATERIALI.
CREATE TABLE dbo_FABBISOGNO (
    idcommessa INTEGER NOT NULL REFERENCES dbo_COMTESTA ON DELETE CASCADE,
    idarticolo INTEGER NOT NULL REFERENCES dbo_ARTICOLO,
    qtatotale DOUBLE PRECISION NOT NULL,
    daordinare DOUBLE PRECISION NOT NULL, -- beyond the stock kept
    PRIMARY KEY (idcommessa, idarticolo)
);
