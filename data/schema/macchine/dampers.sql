-- The face velocity in m/s for which a damper is sized, and the largest ratio of its width to its height. The first row
-- of the damper's role whose PORTATA, m³/h, exceeds its air flow holds. Roles: 1 outdoor or supply air, 2 return air,
-- 3 and 5 between two air lines, 4 exhaust air.
CREATE TABLE LIMITISERRANDE (
    ID INTEGER PRIMARY KEY,
    PORTATA INTEGER NOT NULL,
    VELOCITA DOUBLE NOT NULL,
    RAPPORTO DOUBLE NOT NULL,
    RUOLO SMALLINT NOT NULL
);

-- The standard dampers of a unit size, height and width in mm. A size without a row has them sized by velocity.
-- 1 outdoor air, 2 recirculation, 3 exhaust; in the end face, in a side (LAT) or in the roof (SUP). INT is a damper
-- inside the casing, RIC the middle one of a three-way mixing box.
CREATE TABLE SERRANDE (
    IDMacchina INTEGER PRIMARY KEY,
    H1 DOUBLE, B1 DOUBLE, H2 DOUBLE, B2 DOUBLE, H3 DOUBLE, B3 DOUBLE,
    HLAT1 DOUBLE, BLAT1 DOUBLE,
    HSUP1 DOUBLE, BSUP1 DOUBLE, HSUP2 DOUBLE, BSUP2 DOUBLE, HSUP3 DOUBLE, BSUP3 DOUBLE,
    HINT DOUBLE, BINT DOUBLE,
    HLAT2 DOUBLE, BLAT2 DOUBLE, HLAT3 DOUBLE, BLAT3 DOUBLE,
    HRIC DOUBLE, BRIC DOUBLE, HSUPRIC DOUBLE, BSUPRIC DOUBLE, HLATRIC DOUBLE, BLATRIC DOUBLE
);
