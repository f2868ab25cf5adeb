#include "core/texts.h"

#include "core/data_faults.h"
#include "core/database.h"
#include "core/kept_texts.h"
#include "core/profile.h"

#include <algorithm>
#include <cstring>

void TextTable::Reserve(qsizetype texts, qsizetype characters)
{
    m_entries.reserve(size_t(texts));
    if (characters > m_room)
        MakeRoom(characters);
}

void TextTable::MakeRoom(qsizetype characters)
{
    auto room = std::make_unique_for_overwrite<char16_t[]>(size_t(characters));
    if (m_used > 0)
        std::memcpy(room.get(), m_characters.get(), size_t(m_used) * sizeof(char16_t));
    m_characters = std::move(room);
    m_room = characters;
}

char16_t* TextTable::Place(int id, qsizetype length)
{
    if (m_used + length > m_room)
        MakeRoom(std::max(2 * m_room, m_used + length));
    m_made.reset(); // a table added to is settled again before it is read
    m_ordered = m_ordered && (m_entries.empty() || m_entries.back().id < id);
    m_entries.push_back({id, static_cast<int>(m_used), static_cast<int>(length)});
    m_used += length;
    return m_characters.get() + m_used - length;
}

void TextTable::Add(int id, QStringView text)
{
    AddUtf16(id, reinterpret_cast<const char*>(text.utf16()), text.size());
}

void TextTable::AddUtf16(int id, const char* bytes, qsizetype length)
{
    char16_t* place = Place(id, length);
    if (length > 0)
        std::memcpy(place, bytes, size_t(length) * sizeof(char16_t));
}

void TextTable::Settle()
{
    if (!m_ordered) {
        // Of the texts of one number, the one added last stays: a stable order keeps them as they were added.
        std::ranges::stable_sort(m_entries, {}, &Entry::id);
        const auto last = std::unique(m_entries.rbegin(), m_entries.rend(),
                                      [](const Entry& one, const Entry& other) { return one.id == other.id; });
        m_entries.erase(m_entries.begin(), last.base());
        m_ordered = true;
    }
    m_made = std::make_unique<Made>(m_entries.size());
}

std::vector<TextTable::Entry>::const_iterator TextTable::Find(int id) const
{
    Q_ASSERT(m_ordered);
    if (m_entries.empty())
        return m_entries.cend();
    // The last entry of a number not above the one sought, halving without a branch: a repricing asks for some four
    // hundred texts.
    auto first = m_entries.cbegin();
    for (auto count = m_entries.size(); count > 1;) {
        const auto half = count / 2;
        first = first[half].id <= id ? first + half : first;
        count -= half;
    }
    return first->id == id ? first : m_entries.cend();
}

QString TextTable::Text(int id) const
{
    const auto found = Find(id);
    if (found == m_entries.cend())
        return {};
    const auto made = [&] {
        // An empty text is there all the same: not null.
        return found->length == 0
                   ? QStringLiteral("")
                   : QString(reinterpret_cast<const QChar*>(m_characters.get() + found->offset), found->length);
    };
    if (!m_made)
        return made();
    const auto place = size_t(found - m_entries.cbegin());
    if (!m_made->ready[place].load(std::memory_order_acquire)) {
        const std::scoped_lock lock(m_made->making);
        if (!m_made->ready[place].load(std::memory_order_relaxed)) {
            m_made->strings[place] = made();
            m_made->ready[place].store(true, std::memory_order_release);
        }
    }
    return m_made->strings[place];
}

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
    TextTable& texts = read.language.texts;
    // A few thousand texts: by the columns' places, as finding each by its name took a third of the time. They are
    // kept as texts, and in a file for the next start, not as rows as well.
    for (CDBCmdBase* source : {&CDBLanguage(), &CDBLangExtra()}) {
        const Rows rows =
            source->OpenQueryUnkept("SELECT IDTESTO, TESTO FROM TESTI WHERE IDLINGUA = ?", {language.Int("ID")});
        read.whole = read.whole && rows.Ok();
        for (const Row& row : rows)
            texts.Add(row.Int(1), row.Text(2));
    }
    texts.Settle();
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
    m_texts = std::make_shared<const TextTable>(std::move(texts->texts));
    return texts->known;
}

QString CLanguage::GetText(TextId id) const
{
    const int number = static_cast<int>(id);
    if (QString text = m_texts->Text(number); !text.isNull())
        return text;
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
