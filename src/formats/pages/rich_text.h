#pragma once

#include "formats/pages/cell.h"

/// A text with its bold, italic and underlined stretches. Fonts and colours are the page's, not the text's.
struct RichText {
    QString text;
    std::vector<TextEmphasis> emphasis;
};

bool IsRtf(const QString& text);

/// Reads the text of an RTF fragment, as glossary entries and notes are stored. What it does not know it skips.
RichText ReadRtf(const QString& rtf);

/// `text` as it stands inside an RTF group.
QByteArray EscapeRtf(QStringView text);
