#pragma once

#include "model/sections/section_kinds.h"

#include <QString>

#include <optional>
#include <vector>

class CBaseSect;
class CDBCmdBase;

/// Where a section writes its rows. Sections only insert: the offer removes the rows of the unit's previous save.
struct SaveContext {
    CDBCmdBase& db;
    int unitId;    ///< IDOfferRighe
    int sectionId; ///< IDSezOfferta
    int position;
};

/// A row of OFFERTA_SEZIONI.
struct SectionRow {
    int IDSezOfferta = -1;
    SectionType type = SectionType::None;
    int Posizione = 0;
    bool TOPVV = false; ///< On top.
    QString NOTE;
    int IDACCHRH = -1;
    int LENCUSTOM = -1;
};

/// The sections of a stored unit, in order, without the rows of their sub-sections; nothing on a failure.
std::optional<std::vector<SectionRow>> ReadSectionRows(CDBCmdBase& db, int unitId);

/// Gives a newly made section the values of its row, and lets it read the rest.
[[nodiscard]] bool LoadSection(CBaseSect& section, CDBCmdBase& db, const SectionRow& row);

/// Writes the section's row and lets it write the rest.
[[nodiscard]] bool SaveSection(CBaseSect& section, CDBCmdBase& db, int unitId);

/// Writes a sub-section, from within its owner's `Save`. The n-th one written is read back with
/// `part.Load(db, ownerId + n)`. `storedAs` is the type to note in its row, when that is not its own.
[[nodiscard]] bool SaveSubSection(CBaseSect& part, const SaveContext& owner, std::optional<SectionType> storedAs = {});
