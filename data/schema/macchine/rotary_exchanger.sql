-- The wheel of a unit size, mm. LATO is the side that it has where the brand prescribes one. LARGHEZZA, when not 0,
-- is the width that the casing has for it.
CREATE TABLE RECUPERATORE_ROTATIVO (
    IDMacchina INTEGER PRIMARY KEY,
    LATO SMALLINT,
    VSPACE SMALLINT,
    LARGHEZZA SMALLINT
);
