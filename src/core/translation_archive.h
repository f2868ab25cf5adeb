#pragma once

#include <QMap>
#include <QStringList>

/// Every numbered text in every language, for the user to reword. The user's wordings are stored apart from the
/// supplied ones, so they outlive an update of the program. Languages are counted as in Languages().
class TranslationArchive {
public:
    TranslationArchive();

    const QStringList& Languages() const { return m_languages; }
    QList<int> Numbers() const { return m_texts.keys(); }
    QString Wording(int number, int language) const;
    bool IsOwnWording(int number, int language) const;

    /// An empty wording goes back to the supplied one.
    void SetWording(int number, int language, const QString& wording);
    /// Stores all changes or none, and puts them to use.
    bool Save();

private:
    struct Text {
        QString supplied;
        QString own;
        bool changed = false;
    };

    QStringList m_languages;
    QList<int> m_languageIds;
    QMap<int, QMap<int, Text>> m_texts; ///< by number, then language id
};
