-- The categories of the sample's article families, and a few articles that the register knows already.
INSERT INTO dbo_categoria (codcat, descr, standard) VALUES
    ('BA0', 'Batterie ad acqua', 2),
    ('BA1', 'Batterie a espansione diretta', 2),
    ('BAEL', 'Batterie elettriche', 2),
    ('SE0', 'Serrande', 1),
    ('VE0', 'Ventilatori', 2),
    ('FI0', 'Filtri', 1),
    ('TRP', 'Trasporto', 3),
    ('CSTGE', 'Costi di commessa', 3),
    ('CMPCV', 'Altri componenti', 3);

INSERT INTO dbo_ARTICOLO (codiceint, descr, idcategoria, unitaprezzo, inseritogest, prezzo) VALUES
    ('TRASPORTO', 'Trasporto', (SELECT idcategoria FROM dbo_categoria WHERE codcat = 'TRP'), 2, 1, 0),
    ('', 'Guarnizione', 0, 4, 1, 1.2);
