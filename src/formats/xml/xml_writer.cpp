/*
 * Collects finished lines in `m_lines` and the names of open elements in `m_open`, a stack whose
 * depth sets the indentation.
 */
#include "formats/xml/xml_writer.h"

XmlWriter::XmlWriter()
{
    m_lines << R"(<?xml version="1.0" encoding="UTF-8" ?>)";
}

QString XmlWriter::Escape(const QString& text, bool attribute)
{
    QString escaped = text;
    // The ampersand goes first; otherwise "<" would end as "&amp;lt;".
    escaped.replace('&', "&amp;").replace('<', "&lt;");
    if (attribute)
        escaped.replace('"', "&quot;");
    return escaped;
}

QString XmlWriter::Tag(const QString& name, const Attributes& attributes) const
{
    QString tag = '<' + name;
    for (const auto& [key, value] : attributes)
        tag += QString(R"( %1="%2")").arg(key, Escape(value, true));
    return tag + '>';
}

void XmlWriter::Start(const QString& name, const Attributes& attributes)
{
    // Indented before the name is pushed, and `End` pops before indenting, so both tags line up.
    m_lines << Indent() + Tag(name, attributes);
    m_open << name;
}

void XmlWriter::Leaf(const QString& name, const QString& text, const Attributes& attributes)
{
    m_lines << Indent() + Tag(name, attributes) + Escape(text) + "</" + name + '>';
}

void XmlWriter::End()
{
    if (m_open.isEmpty())
        return;
    const QString name = m_open.takeLast();
    m_lines << Indent() + "</" + name + '>';
}

QByteArray XmlWriter::Document() const
{
    // Closes the elements on a copy, so writing can go on afterwards.
    XmlWriter closed = *this;
    while (!closed.m_open.isEmpty())
        closed.End();
    return closed.m_lines.join("\r\n").toUtf8();
}
