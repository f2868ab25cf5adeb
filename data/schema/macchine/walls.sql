-- The profiles that each type of section puts on the walls of its module. Texts are mm, or formulas after "=".
CREATE TABLE [INFO DIVISIONI PANNELLI] (
    IDOMEGA INTEGER PRIMARY KEY,
    IDSEZIONE INTEGER NOT NULL,
    LATOOMEGA DOUBLE NOT NULL,             -- 1-6 a wall; -1 inspection, -2 connection side; -3, -4 opposite; -5 a ring
    OMEGAPOS VARCHAR(100) COLLATE NOCASE,  -- along the section; -1 its start, -2 its end
    COND VARCHAR(510) COLLATE NOCASE,      -- empty holds
    [ORDER] INTEGER,
    ORIZ INTEGER DEFAULT 0,                -- 1 horizontal
    LUNGHEZZA VARCHAR(510) COLLATE NOCASE,
    OMEGAPOSY VARCHAR(510) COLLATE NOCASE,
    TIPOPROFILO INTEGER DEFAULT 0,         -- 1 only a line between two panels
    OMEGAPOSZ VARCHAR(510) COLLATE NOCASE  -- on wall 1: the depth of a partition
);

-- Sheet-metal parts. Q1 x Q2 is the face, Q3-Q6 the flanges at its ends and Q7-Q10 those along it, Q15 the number of
-- pieces. These, the material, the thickness and the condition are formulas.
CREATE TABLE LAMIERATI (
    ID INTEGER PRIMARY KEY,
    IDSEZIONE INTEGER NOT NULL,            -- a section type; 99 all; 10000 panel skins, 10500 base frame, 15000 roof;
                                           -- 12000 the drawing's table blocks, DESCRIZIONE the block and TESTO2 the type
    TIPO INTEGER,                          -- 1 bought by the piece; 2 and 6 cut from sheet
    CODICE VARCHAR(200) COLLATE NOCASE,
    [ORDER] INTEGER NOT NULL,              -- base frame: 1 the lengthwise alternatives, 2 the crosswise ones
    Q1 VARCHAR(200) COLLATE NOCASE, Q2 VARCHAR(200) COLLATE NOCASE, Q3 VARCHAR(200) COLLATE NOCASE,
    Q4 VARCHAR(200) COLLATE NOCASE, Q5 VARCHAR(200) COLLATE NOCASE, Q6 VARCHAR(200) COLLATE NOCASE,
    Q7 VARCHAR(200) COLLATE NOCASE, Q8 VARCHAR(200) COLLATE NOCASE, Q9 VARCHAR(200) COLLATE NOCASE,
    Q10 VARCHAR(200) COLLATE NOCASE, Q11 VARCHAR(200) COLLATE NOCASE, Q12 VARCHAR(200) COLLATE NOCASE,
    Q13 VARCHAR(200) COLLATE NOCASE, Q14 VARCHAR(200) COLLATE NOCASE, Q15 VARCHAR(200) COLLATE NOCASE,
    MATERIALE VARCHAR(200) COLLATE NOCASE, -- -1 inner parts, -2 drain tray, -3 base frame, -4 outer, -5 inner skin
    SPESSORE VARCHAR(100) COLLATE NOCASE,  -- mm, or the same codes
    DESCRIZIONE VARCHAR(200) COLLATE NOCASE,
    IDDESCR INTEGER,
    UM VARCHAR(20) COLLATE NOCASE,
    COND VARCHAR(400) COLLATE NOCASE,      -- empty holds, but not for a roof part
    Q16 VARCHAR(200) COLLATE NOCASE, Q17 VARCHAR(200) COLLATE NOCASE, Q18 VARCHAR(200) COLLATE NOCASE,
    Q19 VARCHAR(200) COLLATE NOCASE, NOTE VARCHAR(200) COLLATE NOCASE, TESTO1 VARCHAR(200) COLLATE NOCASE,
    TESTO2 VARCHAR(200) COLLATE NOCASE, TESTO3 VARCHAR(200) COLLATE NOCASE,
    TESTO4 VARCHAR(200) COLLATE NOCASE,    -- formula of a third flange after Q10
    TESTO6 VARCHAR(200) COLLATE NOCASE, TESTO7 VARCHAR(200) COLLATE NOCASE, TESTO8 VARCHAR(200) COLLATE NOCASE,
    TESTO9 VARCHAR(510) COLLATE NOCASE,    -- formula of the quantity
    TESTO11 VARCHAR(510) COLLATE NOCASE,
    TESTO12 VARCHAR(200) COLLATE NOCASE,   -- flange angles: P, Q, R, S (edges A, B), A, B, C, D (C, D), each with degrees
    VARIANTE VARCHAR(200) COLLATE NOCASE,  -- of a roof part: its pass, 0 the sheet and 1-4 what goes with it
    IDMACCHINA INTEGER,                    -- 0 or empty for every size
    DETTAGLIO VARCHAR(200) COLLATE NOCASE, -- the library drawing of a part's ready-made detail, in the drawings folder
    BLOCCO VARCHAR(200) COLLATE NOCASE,    -- the detail's block there; empty for the whole drawing
    TESTO5 VARCHAR(200) COLLATE NOCASE,    -- the part's pictures in the bills, ";" between them; a base frame's code
    PROFILO INTEGER                        -- the section's drawing of the part's profile: a humidifier's 8 tray guide,
                                           -- 9 drain tray, 10 separator frame, 12 separator closing profile; 0 none
);

-- The price a m² of a panel's layers: each skin by material and thickness, foam and wool by the panel's thickness.
CREATE TABLE [PREZZI PANNELLI] (
    ID INTEGER PRIMARY KEY,
    IDMATER INTEGER NOT NULL,
    SPESSORE DOUBLE NOT NULL,
    INTERNA DOUBLE,
    ESTERNA DOUBLE,
    POL25 DOUBLE, POL40 DOUBLE, POL50 DOUBLE, POL60 DOUBLE,
    LANA25 DOUBLE, LANA40 DOUBLE, LANA50 DOUBLE, LANA60 DOUBLE
);

-- What a section weighs besides its parts and components: kg, or as a negative number kg a metre. Column Sn is that of
-- section type n; SEZIONI.POSPESO gives its position.
CREATE TABLE [PESI SEZIONE] (
    IDMACCHINA INTEGER PRIMARY KEY,
    S1 DOUBLE, S2 DOUBLE, S3 DOUBLE, S4 DOUBLE, S5 DOUBLE, S6 DOUBLE, S7 DOUBLE, S8 DOUBLE, S9 DOUBLE,
    S10 DOUBLE, S11 DOUBLE, S12 DOUBLE, S13 DOUBLE, S14 DOUBLE, S15 DOUBLE, S16 DOUBLE, S17 DOUBLE, S18 DOUBLE,
    S19 DOUBLE, S20 DOUBLE, S21 DOUBLE, S22 DOUBLE, S23 DOUBLE, S24 DOUBLE, S25 DOUBLE, S26 DOUBLE, S27 DOUBLE,
    S28 DOUBLE, S29 DOUBLE, S30 DOUBLE, S31 DOUBLE, S32 DOUBLE, S33 DOUBLE, S34 DOUBLE, S35 DOUBLE, S36 DOUBLE,
    S37 DOUBLE, S38 DOUBLE, S39 DOUBLE, S40 DOUBLE, S41 DOUBLE, S42 DOUBLE, S43 DOUBLE
);
