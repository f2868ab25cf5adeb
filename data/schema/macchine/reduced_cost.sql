-- The kinds of cost that the reduced-cost summary keeps to itself: it counts them, but shows no amount for them.
CREATE TABLE RIEPILOGOECO (
    IDDESCR INTEGER,                     -- the text that names the kind
    INTERNO BOOLEAN                      -- made in house
);
