#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

/// The number of a text in the language tables: `constexpr TextId kAirFlow{10010};`. Zero stands for no text.
enum class TextId : int {};

inline constexpr const char* kItalian = "Italiano";
inline constexpr const char* kEnglish = "English";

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
    bool HasText(TextId id) const { return m_texts.contains(static_cast<int>(id)); }

private:
    QString m_name;
    QString m_code;
    QLocale m_locale{m_code}; ///< made once from the code: a print asks for it at each of its fields
    QHash<int, QString> m_texts;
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
