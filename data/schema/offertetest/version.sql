-- The structure version of a test offers database, which the regression run compares with the setting OFFERTETEST.
CREATE TABLE VERSIONE (VERSIONE VARCHAR(50) COLLATE NOCASE);
