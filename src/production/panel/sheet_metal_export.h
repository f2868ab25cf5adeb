#pragma once

#include <QString>

#include <optional>

class COffer;

/// Writes the flat patterns of the current unit's sheet-metal parts as DXF files, one a part, into a folder of the
/// offer's own under a base folder.
namespace panel {

/// "2026-Rossi-Off20260014-UTA 1-57", made fit to be a folder name.
QString OfferFolderName(const COffer& offer);

/// The offer's folder under `base`, created when missing; with `clear`, emptied of its files first. Nothing, after
/// telling the user, when it cannot be created: no other folder is ever used or cleared in its place.
std::optional<QString> PrepareOfferFolder(const COffer& offer, const QString& base, bool clear);

/// The files written, each "<n>-<code>.dxf" with n the part's place in the unit's list from 1; -1, after telling
/// the user, when a file cannot be written.
int ExportSheetParts(COffer& offer, const QString& folder);

} // namespace panel
