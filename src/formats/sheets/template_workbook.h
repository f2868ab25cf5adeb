#pragma once

#include "formats/sheets/workbook.h"

#include <optional>

/// A spreadsheet template as ReadXlsx reads it. Every export of a unit reads the same few templates again, so one read
/// whole is kept as long as its file keeps its size and time of change; one written too lately for its time to tell a
/// further write is read every time.
std::optional<Workbook> ReadTemplateWorkbook(const QString& path, QString* error = nullptr);

/// The template in a language, "lamierati_en.xlsx", where the folder of the template "lamierati.xlsx" has one: a
/// template of one's own comes before the supplied ones in every language. Else the template itself; empty when there
/// is none.
QString FindTemplate(const QString& name, const QString& languageCode);
