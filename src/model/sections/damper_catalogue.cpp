/*
 * Reads damper limits and sizes from the settings and from two tables of the machine database, and
 * fills a section's damper with standard sizes. A numeric setting that is not above zero gives way
 * to a built-in value, and a size missing from a catalogue row to another size of that row. The
 * limits go through a static cache, while a catalogue row is queried on each call and is empty for
 * an unknown unit.
 */
#include "model/sections/damper_catalogue.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"

#include <algorithm>

namespace {

constexpr int kUsualStep = 100;

std::vector<InfoLimitiSerrande> LoadLimits()
{
    std::vector<InfoLimitiSerrande> limits;
    // The order decides the answer: FindDamperLimits takes the first match, so the rows of one
    // role must have PORTATA rising with ID.
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [LIMITISERRANDE] ORDER BY ID"))
        limits.push_back({row.Int("PORTATA"), row.Double("VELOCITA"), row.Double("RAPPORTO"), row.Int("RUOLO")});
    return limits;
}

int SettingOr(const char* name, int fallback)
{
    const int value = GetConfigInt(name);
    return value > 0 ? value : fallback;
}

DamperSize CompleteOr(DamperSize size, DamperSize fallback)
{
    return size.IsComplete() ? size : fallback;
}

} // namespace

DamperRange DamperRange::Read()
{
    constexpr int kUsualMaxHeight = 2500;
    constexpr double kUsualRatio = 4;
    const double ratio = GetConfigValue("DAMPER_MAX_RATIO");
    return {.widthStep = SettingOr("DAMPER_WIDTH_STEP", kUsualStep),
            .heightStep = SettingOr("DAMPER_HEIGHT_STEP", kUsualStep),
            .allowance = SettingOr("DAMPER_FRAME_HEIGHT", 0),
            .maxHeight = SettingOr("DAMPER_MAX_HEIGHT", kUsualMaxHeight),
            .maxRatio = ratio > 0 ? ratio : kUsualRatio,
            .internalWidthCut = SettingOr("DAMPER_INTERNAL_WIDTH_CUT", 0),
            .internalHeightCut = SettingOr("DAMPER_INTERNAL_HEIGHT_CUT", 0)};
}

const InfoLimitiSerrande* FindDamperLimits(int role, double airFlow)
{
    static Cached<std::vector<InfoLimitiSerrande>> limits(LoadLimits);
    // The limit itself is excluded: with rows for 1000 and 2000, a flow of 1000 takes the second.
    const auto found = std::ranges::find_if(
        limits.Get(), [&](const InfoLimitiSerrande& row) { return row.role == role && row.airFlowBelow > airFlow; });
    return found != limits.Get().end() ? &*found : nullptr;
}

std::optional<CatalogueDampers> ReadCatalogueDampers(int machineId)
{
    const Row row = CDBMacchine().QueryRow("SELECT * FROM SERRANDE WHERE IDMacchina = ?", {machineId});
    if (!row)
        return std::nullopt;
    const auto size = [&](const QString& name) { return DamperSize{row.Double("H" + name), row.Double("B" + name)}; };
    const auto faces = [&](const QString& damper) {
        return CatalogueDampers::Faces{size(damper), size("LAT" + damper), size("SUP" + damper)};
    };
    return CatalogueDampers{{faces("1"), faces("2"), faces("3")}, size("INT"), faces("RIC")};
}

// `index` must be 0 to 2, as the array access does not check it.
void TakeCatalogueDamper(SectionDamper& holder, const CatalogueDampers& row, int index)
{
    const CatalogueDampers::Faces& faces = row.dampers[index];
    holder.fixedSizeAvailable = true;
    holder.endFace = faces.end;
    // This fallback is the first damper's side size, which may itself be incomplete.
    holder.sideFace = CompleteOr(faces.side, row.dampers.front().side);
    holder.topFace = CompleteOr(faces.top, faces.end);
    holder.internalFace = CompleteOr(row.internal, faces.end);
    holder.damper.SetSize(faces.end.width, faces.end.height);
    holder.damper.count = 1;
    if (GetConfigInt("DIMSERRFISSE") == 1)
        holder.MANUALE = true;
}
