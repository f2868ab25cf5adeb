CREATE TABLE [UNITA DI MISURA - DETAIL] (
    ID INTEGER PRIMARY KEY,
    UNIT VARCHAR(20) COLLATE NOCASE NOT NULL,
    EquivalentValue DOUBLE NOT NULL,     -- one of this unit, in the reference unit of its quantity
    [OFFSET] DOUBLE DEFAULT 0,
    [DECIMAL] SMALLINT DEFAULT 0,        -- decimals shown
    TYPE SMALLINT NOT NULL,              -- the quantity: 1 pressure, 2 air flow
    UK SMALLINT DEFAULT 0                -- 1 = listed among the imperial units only
);
