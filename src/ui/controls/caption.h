#pragma once

#include "core/texts.h"

#include <QString>

#include <concepts>
#include <functional>

/// A text on a form: a numbered text, a fixed one such as a unit symbol, or a function for one that changes.
class Caption {
public:
    Caption() = default;
    Caption(TextId id) : m_text([id] { return UiText(id); }) {}
    Caption(const QString& text) : m_text([text] { return text; }) {}
    Caption(const char* text) : Caption(QString(text)) {}
    template <std::invocable Function>
    Caption(Function text) : m_text(std::move(text))
    {
    }

    bool IsSet() const { return bool(m_text); }
    QString Text() const { return m_text ? m_text() : QString(); }

private:
    std::function<QString()> m_text;
};

/// A number as the forms show it: in the decimal sign of the window's language, and never "-0.0".
QString DisplayNumber(double value, int decimals);
/// A text made with Format(), whose numbers are in the C locale, as the window shows it: "27.3 m²" reads "27,3 m²"
/// and "10,000 m³/h" reads "10.000 m³/h" in an Italian window.
QString DisplayText(const QString& text);
