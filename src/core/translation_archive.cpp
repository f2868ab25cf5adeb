/*
 * Merges the supplied texts and the user's own into one map, where wordings are read and changed
 * in memory until Save() writes the changed ones to the user's database. Callers give a language
 * by its place in the list, which is turned into the database id at each access.
 */
#include "core/translation_archive.h"

#include "core/database.h"

TranslationArchive::TranslationArchive()
{
    // Both lists are filled from the same row, so one index serves for the name and the id.
    for (const Row& row : CDBLanguage().OpenQuery("SELECT ID, LINGUA FROM LINGUAGGI ORDER BY ID")) {
        m_languageIds << row.Int("ID");
        m_languages << row.Text("LINGUA");
    }
    for (const Row& row : CDBLanguage().OpenQuery("SELECT * FROM TESTI"))
        m_texts[row.Int("IDTESTO")][row.Int("IDLINGUA")].supplied = row.Text("TESTO");
    for (const Row& row : CDBLangExtra().OpenQuery("SELECT * FROM TESTI"))
        m_texts[row.Int("IDTESTO")][row.Int("IDLINGUA")].own = row.Text("TESTO");
}

QString TranslationArchive::Wording(int number, int language) const
{
    // On a const map this lookup gives an empty Text for an unknown number and adds no entry.
    const Text text = m_texts[number][m_languageIds[language]];
    return text.own.isEmpty() ? text.supplied : text.own;
}

bool TranslationArchive::IsOwnWording(int number, int language) const
{
    return !m_texts[number][m_languageIds[language]].own.isEmpty();
}

void TranslationArchive::SetWording(int number, int language, const QString& wording)
{
    Text& text = m_texts[number][m_languageIds[language]];
    // A wording equal to the supplied one is not kept as the user's own, so it follows later
    // changes of the supplied text.
    text.own = wording == text.supplied ? QString() : wording;
    text.changed = true;
}

bool TranslationArchive::Save()
{
    CDBCmdBase& database = CDBLangExtra();
    Transaction transaction(database);
    if (!transaction.IsActive())
        return false;

    for (const auto& [number, wordings] : m_texts.asKeyValueRange()) {
        for (const auto& [languageId, text] : wordings.asKeyValueRange()) {
            if (!text.changed)
                continue;
            // An empty own wording means that the supplied one applies, so its row is removed
            // rather than stored empty.
            const bool stored =
                text.own.isEmpty()
                    ? database.ExecuteSQL("DELETE FROM TESTI WHERE IDTESTO = ? AND IDLINGUA = ?", {number, languageId})
                    : database.ExecuteSQL("REPLACE INTO TESTI (IDTESTO, IDLINGUA, TESTO) VALUES (?, ?, ?)",
                                          {number, languageId, text.own});
            if (!stored)
                return false;
        }
    }
    if (!transaction.Commit())
        return false;
    // The screen and print languages hold their own tables of texts, so they are loaded again once
    // the changes are committed.
    LoadLanguages();
    return true;
}
