/*
 * Reads, writes and deletes glossary rows through a CDBGlossario made for each call, so the
 * entry's id is all that tells a later save whether to insert or update.
 */
#include "model/offer/glossary.h"

#include "core/database.h"

std::optional<std::vector<GlossaryEntry>> LoadGlossary()
{
    const Rows rows = CDBGlossario().OpenQuery("SELECT * FROM GLOSSARIO ORDER BY DESCRIZIONE, ID");
    if (!rows.Ok())
        return std::nullopt;
    std::vector<GlossaryEntry> entries;
    for (const Row& row : rows)
        entries.push_back({row.Int("ID"), row.Text("DESCRIZIONE"), row.Currency("PREZZO"), row.Text("TESTO")});
    return entries;
}

bool SaveGlossaryEntry(GlossaryEntry& entry)
{
    const SqlFields fields{{"DESCRIZIONE", entry.description}, {"PREZZO", entry.price}, {"TESTO", entry.text}};
    if (entry.id >= 0)
        return CDBGlossario().Update("GLOSSARIO", fields, "ID = ?", {entry.id});
    // A negative result stays in the entry, which then still counts as unsaved.
    entry.id = CDBGlossario().Insert("GLOSSARIO", fields);
    return entry.id >= 0;
}

bool DeleteGlossaryEntry(int id)
{
    return CDBGlossario().ExecuteSQL("DELETE FROM GLOSSARIO WHERE ID = ?", {id});
}
