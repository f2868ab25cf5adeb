#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

/// Writes an XML document for other programs, one element a line: UTF-8, CR LF line ends, one tab of indentation a
/// level, no line end after the root's closing tag. Attributes come out in the order they are given.
class XmlWriter {
public:
    using Attributes = std::vector<std::pair<QString, QString>>;

    XmlWriter();

    void Start(const QString& name, const Attributes& attributes = {});
    /// An element on one line; the text is escaped.
    void Leaf(const QString& name, const QString& text, const Attributes& attributes = {});
    void End();

    /// The document so far, with the elements still open closed.
    QByteArray Document() const;
    /// "&" and "<" as the entity references that character data needs; in attributes the quote too.
    static QString Escape(const QString& text, bool attribute = false);

private:
    QString Tag(const QString& name, const Attributes& attributes) const;
    QString Indent() const { return QString(static_cast<int>(m_open.size()), '\t'); }

    QStringList m_lines;
    QStringList m_open;
};
