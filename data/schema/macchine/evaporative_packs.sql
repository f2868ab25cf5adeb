-- Evaporative packs by size: A wide and B high, mm. The installed lengths and the weights are those of the packs of
-- 65, 85 and 95 % nominal efficiency, which are 100, 200 and 300 mm deep.
CREATE TABLE MUNTERS (
    CODICEDIM VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
    A INTEGER NOT NULL,
    B INTEGER NOT NULL,
    LEN65 DOUBLE, LEN85 DOUBLE, LEN95 DOUBLE,
    PESO65 DOUBLE, PESO85 DOUBLE, PESO95 DOUBLE,
    NCELLEINT INTEGER NOT NULL DEFAULT 0,
    NCELLEMEZZE INTEGER NOT NULL DEFAULT 0
);
