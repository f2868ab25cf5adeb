-- The macros of the profile punching machine: the program that punches a machining kind on a face of a profile, and
-- the axis along which its coordinate is given.
CREATE TABLE [MACRO FORAPROFILI] (
    ID INTEGER PRIMARY KEY,
    TIPOLAVORAZIONE SMALLINT NOT NULL,   -- the punching's kind: 1 and 2 on the frame profiles, 3 and 4 on the omegas
    FACCIA SMALLINT NOT NULL,            -- the punched face of the profile
    SERIEPROF INTEGER DEFAULT 0,         -- the profile series; 0 for every series without a row of its own
    MACRO VARCHAR(50) COLLATE NOCASE NOT NULL,
    ASSE VARCHAR(20) COLLATE NOCASE,     -- the axis name; empty writes the macro without a coordinate
    SELETTORE SMALLINT DEFAULT 0         -- 0 the coordinate along Y, 1 along X, -1 none
);
