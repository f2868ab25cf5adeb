#include "model/offer/transfer/whole_units.h"

#include "core/format.h"
#include "core/section_type.h"
#include "core/text_tools.h"
#include "core/texts.h"
#include "model/offer/section_factory.h"
#include "model/offer/transfer/transfer_reader.h"
#include "model/offer/transfer/transfer_tables.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace {

constexpr TextId kColumnTwice{931006};
constexpr TextId kUnknownSection{931007};
constexpr TextId kPartWithoutOwner{931008};
constexpr TextId kRowOfOtherSection{931009};
constexpr TextId kTwoRowsOfASection{931010};

using enum SectionType;

/// The types that only stand as a part of another section, under the type that their owner saves them as.
constexpr SectionType kPartOnly[] = {RecoveryDamper, MixingSubDamper, RecirculationDamper};

struct SectionRows {
    const char* table;
    std::initializer_list<SectionType> types; ///< of the sections that keep their one row there
};

/// Each section keeps at most one row of its values, in the table of its kind; the accessories' table is any section's.
const SectionRows kSectionRows[] = {
    {"SEZIONE_BATTERIEEVAP", {DirectExpansionCoil}},
    {"SEZIONE_BATTERIECOND", {CondenserCoil}},
    {"SEZIONE_BATTERIE", {ColdWaterCoil, HotWaterCoil}},
    {"SEZIONE_BATTELETTRICA", {ElectricHeater}},
    {"SEZIONE_CAMEREMISCELA", {OneWayMixingBox, TwoWayMixingBox, ThreeWayMixingBox}},
    {"SEZIONE_FILTRI", {CarbonFilter, CellFilter, BagFilter, CellAndBagFilter, AbsoluteFilter, RotaryFilter}},
    {"SEZIONE_MULTIZONA", {Multizone, MultizoneAlternate}},
    {"SEZIONE_UMIDVAPORE", {SteamHumidifier, PackHumidifier, SprayHumidifier}},
    {"SEZIONE_SILENZIATORE", {Silencer}},
    {"SEZIONE_VENTILATORI", {Fan}},
    {"SEZIONE_RECUP_STATICO", {PlateExchanger}},
    {"SEZIONE_RECUP_ROTATIVO", {RotaryExchanger}},
    {"SEZIONE_BATTERIERECUPERO", {RunAroundCoil}},
    {"SEZIONE_BRUCIATORI", {GasHeater}},
    {"SEZIONE_CUSTOM", {Custom}},
};

const SectionRows* RowsOfSections(const QString& table)
{
    const auto* found =
        std::ranges::find_if(kSectionRows, [&](const SectionRows& r) { return EqualsNoCase(table, r.table); });
    return found == std::end(kSectionRows) ? nullptr : found;
}

struct FileSection {
    SectionType type;
    int position;
    bool part; ///< a sub-section, saved right after its owner at the owner's position
};

struct Refused {
    QString text;
};

void RequireColumnsOnce(const TransferBlock& block)
{
    QSet<QString> seen;
    for (const QString& column : block.columns) {
        const QString name = column.toUpper();
        if (seen.contains(name))
            throw Refused{Format(UiText(kColumnTwice), block.table, column)};
        seen.insert(name);
    }
}

/// The unit's sections by their key in the file: each of a type that is made, each part at the place of its owner.
std::map<qint64, FileSection> RequireWholeSections(const TransferBlock& block, int unit)
{
    std::map<qint64, FileSection> sections;
    for (const TransferRow& row : block.rows) {
        sections[row.id] = {static_cast<SectionType>(block.Value(row, "IDSEZIONE").toInt()),
                            block.Value(row, "POSIZIONE").toInt(), block.Value(row, "CREA").toInt() != 0};
    }
    for (const auto& [id, section] : sections) {
        const bool partOnly = std::ranges::find(kPartOnly, section.type) != std::end(kPartOnly);
        const bool made = CanMakeSection(section.type) || (section.part && partOnly);
        if (!made)
            throw Refused{Format(UiText(kUnknownSection), section.position, unit, Code(section.type))};
        const auto owns = [&](const auto& other) {
            return !other.second.part && other.second.position == section.position;
        };
        if (section.part && std::ranges::none_of(sections, owns))
            throw Refused{Format(UiText(kPartWithoutOwner), section.position, unit)};
    }
    return sections;
}

/// The rows of a section's own values belong to a section of their kind, one each.
void RequireRowsOfTheirSections(const TransferBlock& block, const std::map<qint64, FileSection>& sections, int unit)
{
    const SectionRows* kind = RowsOfSections(block.table);
    if (!kind)
        return;
    QSet<qint64> given;
    for (const TransferRow& row : block.rows) {
        // Keys are written negated; widened first, so that the smallest whole number of a hostile file has its
        // opposite.
        const qint64 key = -qint64{block.Value(row, "IDSEZOFFERTA").toInt()};
        const auto section = sections.find(key);
        if (section == sections.end())
            continue; // the importer refuses a row of no section of the unit
        const auto& [type, position, part] = section->second;
        if (std::ranges::find(kind->types, type) == kind->types.end())
            throw Refused{Format(UiText(kRowOfOtherSection), block.table, position, unit, Code(type))};
        if (given.contains(key))
            throw Refused{Format(UiText(kTwoRowsOfASection), block.table, position, unit)};
        given.insert(key);
    }
}

} // namespace

std::optional<QString> WholeUnitsFault(const TransferFile& file)
{
    try {
        RequireColumnsOnce(file.offer);
        for (int unit = 1; unit <= std::ssize(file.units); ++unit) {
            const std::vector<TransferBlock>& blocks = file.units[unit - 1].blocks;
            std::ranges::for_each(blocks, RequireColumnsOnce);
            const auto sectionBlock = std::ranges::find_if(
                blocks, [](const TransferBlock& b) { return EqualsNoCase(b.table, kSectionTable); });
            const std::map<qint64, FileSection> sections = sectionBlock == blocks.end()
                                                               ? std::map<qint64, FileSection>{}
                                                               : RequireWholeSections(*sectionBlock, unit);
            for (const TransferBlock& block : blocks)
                RequireRowsOfTheirSections(block, sections, unit);
        }
    } catch (const Refused& refused) {
        return refused.text;
    }
    return std::nullopt;
}
