#pragma once

#include "core/texts.h"

#include <QString>

#include <optional>

/// The texts of one language as they were read from the language databases.
struct LanguageTexts {
    QString name;
    QString code;
    TextTable texts;    ///< settled
    bool known = false; ///< whether the language asked for was there, or Italian stood in for it
};

/// A start reads the texts of its language from a file of the installation, kept by an earlier start, for as long as
/// neither language database has been written since: reading their few thousand rows was a tenth of a start. Nothing
/// while a database is still being written, as the clock of a file system is too coarse to tell two quick writes apart.
std::optional<LanguageTexts> KeptTexts(const QString& language);
void KeepTexts(const QString& language, const LanguageTexts& texts);
