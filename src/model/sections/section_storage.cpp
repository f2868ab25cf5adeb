/*
 * Moves sections between memory and the offer's tables. A section has one row in OFFERTA_SEZIONI,
 * and its accessories hang on that row's id in SEZIONE_ACCESSORI. Saving inserts the row first and
 * hands the new id to the section's `Save`; loading reads the rows of a unit, sets their values on
 * sections and then lets each read its accessories by id. Sub-sections share the table and are
 * told apart by the column Crea.
 */
#include "model/sections/section_storage.h"

#include "core/database.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"

#include <algorithm>

namespace {

const QString kSectionTable = QStringLiteral("OFFERTA_SEZIONI");

bool InsertAndSave(CBaseSect& section, CDBCmdBase& db, int unitId, int position, SectionType type, bool isPart)
{
    // The row goes in before `Save` runs, because the accessory rows need its id and sub-sections
    // written from within `Save` must follow their owner: with owner 40, the first part is
    // expected at 41. Another insert into this table in between would break that count.
    const int sectionId = db.Insert(kSectionTable, {{"IDOfferRighe", unitId},
                                                    {"IDSezione", type},
                                                    {"Posizione", position},
                                                    {"Crea", isPart},
                                                    {"TOPVV", section.IsOnTop()},
                                                    {"NOTE", section.NOTE},
                                                    {"IDACCHRH", section.IDACCHRH},
                                                    {"LENCUSTOM", section.LENCUSTOM}});
    // An id of -1 means that the insert failed, and then nothing further is written.
    return sectionId != -1 && section.Save({db, unitId, sectionId, position});
}

} // namespace

std::optional<std::vector<SectionRow>> ReadSectionRows(CDBCmdBase& db, int unitId)
{
    // Crea = 0 keeps out the sub-sections, which their owners load; the id decides the order among
    // equal positions.
    const Rows rows = db.OpenQuery(
        "SELECT * FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND Crea = 0 ORDER BY Posizione, IDSezOfferta", {unitId});
    // Kept apart from an empty list, which is a unit without sections.
    if (!rows.Ok())
        return std::nullopt;

    std::vector<SectionRow> sections;
    for (const Row& row : rows) {
        sections.push_back({
            .IDSezOfferta = row.Int("IDSezOfferta"),
            .type = static_cast<SectionType>(row.Int("IDSezione")),
            .Posizione = row.Int("Posizione"),
            .TOPVV = row.Bool("TOPVV"),
            .NOTE = row.Text("NOTE"),
            .IDACCHRH = row.Int("IDACCHRH", -1),
            .LENCUSTOM = row.Int("LENCUSTOM", -1),
        });
    }
    return sections;
}

bool LoadSection(CBaseSect& section, CDBCmdBase& db, const SectionRow& row)
{
    // Moving a section to the other line discards its results, so this comes before they are read.
    if (section.IsOnTop() != row.TOPVV)
        section.SetOnTop(row.TOPVV);
    section.NOTE = row.NOTE;
    section.IDACCHRH = row.IDACCHRH;
    section.LENCUSTOM = row.LENCUSTOM;
    // Last, so that the section already has its line, note and custom length when it reads the
    // rest.
    return section.Load(db, row.IDSezOfferta);
}

bool SaveSection(CBaseSect& section, CDBCmdBase& db, int unitId)
{
    return InsertAndSave(section, db, unitId, section.GetPosition(), section.GetSectType(), false);
}

bool SaveSubSection(CBaseSect& part, const SaveContext& owner, std::optional<SectionType> storedAs)
{
    // A part takes over its owner's unit and position; only its id is new.
    return InsertAndSave(part, owner.db, owner.unitId, owner.position, storedAs.value_or(part.GetSectType()), true);
}

bool CBaseSect::Load(CDBCmdBase& db, int sectionId)
{
    const Rows rows = db.OpenQuery(
        "SELECT IDAccessorio, IDValAccessorio FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ? ORDER BY ID", {sectionId});
    // Leaves before anything is changed, so after a failed query the section keeps its former id
    // and accessories.
    if (!rows.Ok())
        return false;

    IDSezOfferta = sectionId;
    for (const Row& row : rows) {
        const int accessory = row.Int("IDAccessorio");
        const int value = row.Int("IDValAccessorio");
        // Each value is stored before its change is announced, in the order of saving; the rows
        // are applied together once all are in.
        Accessories().Store(accessory, value);
        OnAccessoryChanged(accessory, value);
    }
    Accessories().ApplyAllRows();
    return true;
}

bool CBaseSect::Save(const SaveContext& context)
{
    IDSezOfferta = context.sectionId;
    // Stops at the first insert that fails; a section without accessories counts as saved.
    return std::ranges::all_of(Accessories().Rows(), [&](const AccessoryRow& row) {
        return context.db.Insert("SEZIONE_ACCESSORI", {{"IDOfferRighe", context.unitId},
                                                       {"IDSezOfferta", context.sectionId},
                                                       {"IDAccessorio", row.id},
                                                       {"IDValAccessorio", row.info.value}}) != -1;
    });
}
