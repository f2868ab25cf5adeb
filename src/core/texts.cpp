#include "core/texts.h"

#include "core/data_faults.h"
#include "core/database.h"
#include "core/kept_texts.h"
#include "core/profile.h"

namespace {

struct ReadTexts {
    LanguageTexts language;
    bool whole = true; ///< false where a query failed
};

ReadTexts ReadFromDatabases(const QString& name)
{
    const QString query = "SELECT ID, LINGUA, CODICE FROM LINGUAGGI WHERE LINGUA = ?";
    const Row requested = CDBLanguage().QueryRow(query, {name});
    const Row language = requested ? requested : CDBLanguage().QueryRow(query, {kItalian});
    ReadTexts read{.language = {.name = language.Text("LINGUA"),
                                .code = language.Text("CODICE"),
                                .known = static_cast<bool>(requested)},
                   .whole = static_cast<bool>(language)};
    QHash<int, QString>& texts = read.language.texts;
    // A few thousand texts: by the columns' places, as finding each by its name took a third of the time. They are
    // kept as texts, and in a file for the next start, not as rows as well.
    for (CDBCmdBase* source : {&CDBLanguage(), &CDBLangExtra()}) {
        const Rows rows =
            source->OpenQueryUnkept("SELECT IDTESTO, TESTO FROM TESTI WHERE IDLINGUA = ?", {language.Int("ID")});
        read.whole = read.whole && rows.Ok();
        texts.reserve(texts.size() + rows.size());
        for (const Row& row : rows)
            texts.insert(row.Int(1), row.Text(2));
    }
    return read;
}

} // namespace

bool CLanguage::SetLanguage(const QString& name)
{
    std::optional<LanguageTexts> texts = KeptTexts(name);
    if (!texts) {
        ReadTexts read = ReadFromDatabases(name);
        if (read.whole)
            KeepTexts(name, read.language);
        texts = std::move(read.language);
    }
    m_name = std::move(texts->name);
    m_code = std::move(texts->code);
    m_locale = QLocale(m_code);
    m_texts = std::move(texts->texts);
    return texts->known;
}

QString CLanguage::GetText(TextId id) const
{
    const int number = static_cast<int>(id);
    if (const auto found = m_texts.constFind(number); found != m_texts.constEnd())
        return *found;
    if (number > 0)
        ReportDataFault(DataFault::Text, QString::number(number));
    return QStringLiteral(" ");
}

// Never destroyed: as the program ends, their few thousand texts would be freed one by one, where the system takes
// the whole heap back at once.

CLanguage& InterfaceLanguage()
{
    static auto* language = new CLanguage;
    return *language;
}

CLanguage& PrintLanguage()
{
    static auto* language = new CLanguage;
    return *language;
}

void LoadLanguages()
{
    InterfaceLanguage().SetLanguage(GetProfileString("Options", "Language", kItalian));
    // The window writes its numbers and amounts as its language does, whatever the desktop's.
    QLocale::setDefault(InterfaceLanguage().Locale());
    // Most users print in the language of their screen, whose texts are then read once.
    if (const QString print = GetProfileString("Options", "StampaLang", kItalian); print == InterfaceLanguage().Name())
        PrintLanguage() = InterfaceLanguage();
    else
        PrintLanguage().SetLanguage(print);
}

QString UiText(TextId id)
{
    return InterfaceLanguage().GetText(id);
}

QString PrintText(TextId id)
{
    return PrintLanguage().GetText(id);
}

QStringList LanguageNames()
{
    QStringList names;
    for (const Row& row : CDBLanguage().OpenQuery("SELECT LINGUA FROM LINGUAGGI ORDER BY ID"))
        names << row.Text("LINGUA");
    return names;
}
