#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

/// The number of a text in the language tables: `constexpr TextId kAirFlow{10010};`. Zero stands for no text.
enum class TextId : int {};

inline constexpr const char* kItalian = "Italiano";
inline constexpr const char* kEnglish = "English";

/// Texts by number, their characters one after the other in one block. A language has a few thousand texts, of which
/// a start shows a few hundred: each is made a string of its own only as it is first asked for, where a string for
/// each text was most of reading the language, and is then handed out shared, as a repricing or a print asks for the
/// same texts again and again.
class TextTable {
public:
    /// Room for that many texts of that many characters in all.
    void Reserve(qsizetype texts, qsizetype characters);
    /// In place of a text of the same number added before.
    void Add(int id, QStringView text);
    /// The same for a text given as its UTF-16 in the machine's order, as a file keeps it: `bytes` holds `length`
    /// characters, at any alignment.
    void AddUtf16(int id, const char* bytes, qsizetype length);
    /// To be called once the texts are added, before any is looked up: it orders what was not added in rising numbers.
    void Settle();

    qsizetype Size() const { return std::ssize(m_entries); }
    bool Contains(int id) const { return Find(id) != m_entries.cend(); }
    /// Null where the table has no text of that number.
    QString Text(int id) const;
    /// Each number and its text, in rising numbers.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const Entry& entry : m_entries)
            visit(entry.id, QStringView(m_characters.get() + entry.offset, entry.length));
    }

private:
    struct Entry {
        int id;
        int offset;
        int length;
    };

    std::vector<Entry>::const_iterator Find(int id) const;
    /// Where the characters of a text of that length go.
    char16_t* Place(int id, qsizetype length);
    void MakeRoom(qsizetype characters);

    /// The texts' characters are the first `m_used` of `m_room`: room is made ahead, left unfilled until they are
    /// copied in, as making it a text at a time cost more than the copying.
    std::unique_ptr<char16_t[]> m_characters;
    qsizetype m_room = 0;
    qsizetype m_used = 0;
    std::vector<Entry> m_entries; ///< by number once settled
    bool m_ordered = true;

    /// The strings made so far, one place for each entry, made by Settle(); each made once, as texts are asked for
    /// from the worker threads too.
    struct Made {
        explicit Made(size_t texts) : ready(new std::atomic<bool>[texts] {}), strings(new QString[texts]) {}
        std::mutex making;
        std::unique_ptr<std::atomic<bool>[]> ready;
        std::unique_ptr<QString[]> strings;
    };
    std::unique_ptr<Made> m_made;
};

/// The texts of one language: the user's own wordings (langExtra.db) over the supplied ones (language.db).
class CLanguage {
public:
    CLanguage() = default;
    explicit CLanguage(const QString& name) { SetLanguage(name); }

    /// Loads a language of the table LINGUAGGI. An unknown name gives Italian, and false.
    bool SetLanguage(const QString& name);
    const QString& Name() const { return m_name; }
    /// "it", "en"
    const QString& Code() const { return m_code; }
    bool IsEnglish() const { return m_name == QLatin1String(kEnglish); }
    /// How numbers and amounts are written in this language, whatever the machine's own settings.
    QLocale Locale() const { return m_locale; }

    /// A single blank when the number has no text, which for a positive number is reported as a data fault.
    QString GetText(TextId id) const;
    bool HasText(TextId id) const { return m_texts->Contains(static_cast<int>(id)); }

private:
    QString m_name;
    QString m_code;
    QLocale m_locale{m_code}; ///< made once from the code: a print asks for it at each of its fields
    /// Shared by the languages that are the same one: most users print in the language of their screen.
    std::shared_ptr<const TextTable> m_texts = std::make_shared<const TextTable>();
};

/// The language of the screen; starts as the profile's Options/Language.
CLanguage& InterfaceLanguage();
/// The language of printed pages and offer texts; starts as the profile's Options/StampaLang.
CLanguage& PrintLanguage();

/// Sets both languages from the profile.
void LoadLanguages();

QString UiText(TextId id);
QString PrintText(TextId id);

/// The names of the available languages, in the order in which they are offered.
QStringList LanguageNames();
