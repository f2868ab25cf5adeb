-- The management database's two procedures that a job-order transfer runs once its rows are committed.

-- Prices each material row of a job order: a row without a price of its own takes its article's, and its amount is
-- quantity times price; each line then carries the cost of its materials.
CREATE OR REPLACE PROCEDURE AGGIORNARIGADBASE(job INTEGER)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM dbo_COMTESTA WHERE idcommessa = job) THEN
        RAISE EXCEPTION 'job order % does not exist', job;
    END IF;
    UPDATE dbo_DBASE d SET prezzocompnostd = a.prezzo
      FROM dbo_ARTICOLO a
     WHERE d.idcommessa = job AND d.idarticolo = a.idarticolo AND d.prezzocompnostd = 0;
    UPDATE dbo_DBASE SET importo = round((qtarichiesta * prezzocompnostd)::numeric, 2) WHERE idcommessa = job;
    UPDATE dbo_COMRIGHE r SET costomateriali = coalesce(
           (SELECT sum(importo) FROM dbo_DBASE d WHERE d.idcomm23 = r.idcomm23), 0)
     WHERE r.idcommessa = job;
END
$$;

-- Adds up what the job order needs of each article, and what must be ordered beyond the stock kept.
CREATE OR REPLACE PROCEDURE SOMMAQTAMATERIALI(job INTEGER)
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM dbo_FABBISOGNO WHERE idcommessa = job;
    INSERT INTO dbo_FABBISOGNO (idcommessa, idarticolo, qtatotale, daordinare)
    SELECT job, d.idarticolo, sum(d.qtarichiesta), greatest(sum(d.qtarichiesta) - max(a.qtascorta), 0)
      FROM dbo_DBASE d JOIN dbo_ARTICOLO a ON a.idarticolo = d.idarticolo
     WHERE d.idcommessa = job
     GROUP BY d.idarticolo;
END
$$;
