#include "core/texts.h"

#include "core/data_faults.h"
#include "core/database.h"
#include "core/profile.h"

bool CLanguage::SetLanguage(const QString& name)
{
    const QString query = "SELECT ID, LINGUA, CODICE FROM LINGUAGGI WHERE LINGUA = ?";
    const Row requested = CDBLanguage().QueryRow(query, {name});
    const Row language = requested ? requested : CDBLanguage().QueryRow(query, {kItalian});

    m_name = language.Text("LINGUA");
    m_code = language.Text("CODICE");
    m_texts.clear();
    // A few thousand texts, read at every start: by the columns' places, as finding each by its name took a third
    // of the time.
    for (CDBCmdBase* source : {&CDBLanguage(), &CDBLangExtra()}) {
        const Rows texts =
            source->OpenQuery("SELECT IDTESTO, TESTO FROM TESTI WHERE IDLINGUA = ?", {language.Int("ID")});
        m_texts.reserve(m_texts.size() + texts.size());
        for (const Row& row : texts)
            m_texts.insert(row.Int(1), row.Text(2));
    }
    return static_cast<bool>(requested);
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

CLanguage& InterfaceLanguage()
{
    static CLanguage language;
    return language;
}

CLanguage& PrintLanguage()
{
    static CLanguage language;
    return language;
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
