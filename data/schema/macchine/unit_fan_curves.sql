-- The performance of the EC fans that standard units are built with.

-- One row a control voltage. Cubics in the air flow, m³/h: A static pressure in Pa, B power in W, C a further value.
CREATE TABLE COEFFVOLT (
    IDMACCHINA INTEGER, VOLTAGGIO DOUBLE,
    A3 DOUBLE, A2 DOUBLE, A1 DOUBLE, A0 DOUBLE,
    B3 DOUBLE, B2 DOUBLE, B1 DOUBLE, B0 DOUBLE,
    C3 DOUBLE, C2 DOUBLE, C1 DOUBLE, C0 DOUBLE
);

-- At the air flow PORTATA the sound level is A + B x pressure, held between LMIN and LMAX where they are above 0.
CREATE TABLE DATIACUSTICI (
    IDAHU INTEGER, PORTATA DOUBLE, A DOUBLE, B DOUBLE, NOTE VARCHAR(50) COLLATE NOCASE, LMIN DOUBLE, LMAX DOUBLE
);

-- Sound levels by speed step, up to the pressure PRESS. TIPODATO: 1 at the inlet, 2 overall.
CREATE TABLE RUMOROSITA (IDMODELLO INTEGER, VELOCITA INTEGER, TIPODATO INTEGER, PRESS DOUBLE, VAL DOUBLE);
