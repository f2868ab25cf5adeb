-- Profiles (per kg), corners and joints (each), gaskets (per metre), whole panels (per m²) and drain-tray sheets.
CREATE TABLE [COMPONENTI STRUTTURA] (
    ID INTEGER PRIMARY KEY,
    TIPOCOMP SMALLINT NOT NULL,          -- 1 frame, 2 omega, 3 corner, 4 omega joint, 5 panel, 6 base frame,
                                         -- 7 its corner, 8 its bracket, 9 gasket, 11 tray sheet
    CODICE VARCHAR(50) COLLATE NOCASE NOT NULL,
    IDPROFILO INTEGER,
    IDTIPOOMEGA INTEGER,                 -- the special omega profile that the row serves
    IDPANNELLO INTEGER,
    PESO DOUBLE,                         -- kg per metre, piece or m²; a tray sheet's thickness
    TEMPO1 DOUBLE, TEMPO2 DOUBLE, TEMPO3 DOUBLE, TEMPO4 DOUBLE,
    ALTMAX DOUBLE,                       -- the largest panel or tray, mm
    LUNGMAX DOUBLE,
    OPZIONE SMALLINT,
    PREZZO CURRENCY NOT NULL DEFAULT 0,
    DESCRIZIONE VARCHAR(255) COLLATE NOCASE,
    PREZZO2 CURRENCY,
    AGGIORNAMENTO DATE,
    ESCLUSIONE SMALLINT                  -- 1 = left out of units that a dealer assembles
);

-- Packing a module of up to VAL m³.
CREATE TABLE [PREZZI IMBALLO] (
    VAL DOUBLE NOT NULL,
    PREZZO CURRENCY NOT NULL
);

-- From cost to price, by outer size or by machine (the setting TIPOMOLTIPLICATORE).
CREATE TABLE MOLTIPLICATORI (
    ID INTEGER PRIMARY KEY,
    IDMACCHINA INTEGER,
    LISTINO DOUBLE NOT NULL,             -- list price over full cost
    MATERIALI DOUBLE NOT NULL,           -- share added to the materials
    SPESEGENERALI DOUBLE NOT NULL,       -- share added to materials and labour
    BASEESTERNA DOUBLE,
    ALTESTERNA DOUBLE,
    SERIE INTEGER NOT NULL DEFAULT -1    -- -1 = every series
);
