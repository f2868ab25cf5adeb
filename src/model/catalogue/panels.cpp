/*
 * Reads the tables of profiles, panels, insulation and skins, and finds the rows that suit a unit.
 * Choices depend on each other: a profile is chosen for a machine and series, panels for that
 * profile, and insulation and skin sheets for the panel. The list functions filter by those
 * earlier choices, while the single searches take an id or a few properties. A search for panels
 * or insulation can also be narrowed by the unit's Eurovent flag.
 */
#include "model/catalogue/panels.h"

#include "model/catalogue/table.h"

namespace catalogue {
namespace {

// Stands in `aboveMachine` in place of a rank, so it must be tested before that field is compared
// with one.
constexpr int kNoLowerBound = 99;
// A panel row reserved for series 3 has -300 as its series.
constexpr int kExclusiveSeriesFactor = -100;

// The list of codes must follow the order of `Profile::Code`, which is used as the index into it.
// The two machine columns are the limits of a range: `IDMACCHINA` the upper, `IDMACCHINA2` the
// lower.
Profile ReadProfile(const Row& row)
{
    return {.id = row.Int("IDPROFILO"),
            .size = row.Double("DIMENSIONE"),
            .omegaSize = row.Double("OMEGA"),
            .nameText = row.TextNumber("IDDESCR"),
            .printText = row.TextNumber("IDDESCRSTAMPA"),
            .series = row.Int("IDSERIE"),
            .belowMachine = row.Int("IDMACCHINA"),
            .aboveMachine = row.Int("IDMACCHINA2"),
            .type = row.Int("TIPO"),
            .seriesKind = row.Int("TIPOSERIE"),
            .extraBase = row.Double("EXTRABASE"),
            .extraHeight = row.Double("EXTRAALT"),
            .step = row.Int("PASSO"),
            .thermalBreak = row.Int("TAGLIOTERMICO"),
            .codes = {row.Text("CODPROFILO"), row.Text("CODOMEGA"), row.Text("CODANGOLO"), row.Text("CODTERMINALE"),
                      row.Text("CODGUARNIZIONE")},
            .eurovent = row.Bool("EUROVENT"),
            .euroventDefault = row.Bool("EUROVENTDEFAULT")};
}

// Each reduction is a pair of width and height. The Eurovent column is not read as a plain yes or
// no as for a profile, because a row may be marked for one kind of unit.
Panel ReadPanel(const Row& row)
{
    return {.id = row.Int("IDPANNELLO"),
            .thickness = row.Double("SPESSORE"),
            .materialThickness = row.Double("SPESSOREMAT"),
            .nameText = row.TextNumber("IDDESCR"),
            .printText = row.TextNumber("IDDESCRSTAMPA"),
            .series = row.Int("IDSERIE"),
            .belowMachine = row.Int("IDMACCHINA"),
            .profile = row.Int("IDPROFILO"),
            .ownLabourCode = row.Bool("CODICETEMPI"),
            .reduction = {row.Double("RIDX"), row.Double("RIDY")},
            .doorReduction = {row.Double("RIDPORTAX"), row.Double("RIDPORTAY")},
            .secondKindReduction = {row.Double("RID2X"), row.Double("RID2Y")},
            .extraBase = row.Double("EXTRABASE"),
            .extraHeight = row.Double("EXTRAALT"),
            .eurovent = ReadEurovent(row)};
}

// The column `IDSERIE` fills `profile`, not a series: a unit keeps the id of its profile as
// `Serie`. Only a `VISIBILE` of exactly 1 makes a row visible.
Insulation ReadInsulation(const Row& row)
{
    return {.id = row.Int("IDISOLANTE"),
            .kind = row.Int("ISOLANTE"),
            .nameText = row.TextNumber("IDDESCR"),
            .printText = row.TextNumber("IDDESCRSTAMPA"),
            .profile = row.Int("IDSERIE"),
            .panel = row.Int("IDPANNELLO"),
            .visible = row.Int("VISIBILE") == 1,
            .weight = row.Double("PESO"),
            .density = row.Double("DENSITA"),
            .thickness = row.Double("SPESSORE"),
            .priceCode = row.Text("CODICE"),
            .eurovent = ReadEurovent(row)};
}

PanelMaterial ReadPanelMaterial(const Row& row)
{
    return {row.Int("IDMATER"), row.Int("INTERNO"), row.TextNumber("IDDESCR")};
}

// Filled by position with four integers among the values, so a changed order of fields would go
// unnoticed by the compiler.
SkinSheet ReadSkinSheet(const Row& row)
{
    return {row.Int("IDSPESSORE"), row.Double("SPESSORE"), row.Int("IDPANNELLO"),
            row.Int("IDMATER"),    row.Int("INTERNO"),     row.Bool("DEFAULT")};
}

PanelCombination ReadCombination(const Row& row)
{
    return {row.Int("ID1"), row.Int("IDINTERNO"), row.Int("IDESTERNO"), row.Int("IDPANNELLO"), row.Int("ISOLANTE")};
}

Table g_profiles("SELECT * FROM PROFILI ORDER BY IDPROFILO", ReadProfile);
Table g_panels("SELECT * FROM PANNELLI ORDER BY IDPANNELLO", ReadPanel);
Table g_insulations("SELECT * FROM ISOLANTE ORDER BY IDISOLANTE", ReadInsulation);
Table g_materials("SELECT * FROM PANNELLIMAT ORDER BY IDMATER", ReadPanelMaterial);
// `SkinSheetsFor` promises the thinnest first and does not sort, so it depends on this order.
Table g_skinSheets("SELECT * FROM [SPESSORE LAMIERE PANNELLI] ORDER BY IDMATER, SPESSORE, IDSPESSORE", ReadSkinSheet);
Table g_combinations("SELECT * FROM PANNELLICOMB ORDER BY ID1", ReadCombination);

bool Serves(EuroventColumn column, std::optional<bool> euroventUnit)
{
    // Without a flag from the unit there is nothing to exclude, and each row passes.
    return !euroventUnit || ServesEurovent(column, *euroventUnit);
}

bool FitsMachine(const Profile& profile, int machine)
{
    // Neither limit is set, so the ranks need not be compared.
    if (profile.aboveMachine == kNoLowerBound && profile.belowMachine == kAny)
        return true;
    // Both limits are exclusive: above 5 and below 10 leaves the ranks 6 to 9.
    return machine < profile.belowMachine && (profile.aboveMachine == kNoLowerBound || machine > profile.aboveMachine);
}

} // namespace

const Profile* FindProfile(int id)
{
    return g_profiles.Find(id);
}

std::vector<Profile> ProfilesFor(int machine, int series, int type)
{
    return g_profiles.Where([=](const Profile& profile) {
        return Serves(profile.series, series) && Serves(profile.type, type) && FitsMachine(profile, machine);
    });
}

const Panel* FindPanel(int id)
{
    return g_panels.Find(id);
}

std::vector<Panel> PanelsFor(int machine, int series, int profile, std::optional<bool> euroventUnit)
{
    // Shared by both searches below, so that they differ only in how they treat the series. The
    // machine limit is exclusive: a panel below 10 still serves rank 9 but not 10.
    const auto fits = [=](const Panel& panel) {
        return panel.profile == profile && (panel.belowMachine == kAny || machine < panel.belowMachine) &&
               Serves(panel.eurovent, euroventUnit);
    };
    // Looks for reserved rows first; for series 3 those are the ones marked -300. They shut out
    // the general rows only if at least one also fits the machine, the profile and the Eurovent
    // flag.
    const auto exclusive = g_panels.Where(
        [=](const Panel& panel) { return fits(panel) && panel.series == kExclusiveSeriesFactor * series; });
    if (!exclusive.empty())
        return exclusive;
    return g_panels.Where([=](const Panel& panel) { return fits(panel) && Serves(panel.series, series); });
}

const Insulation* FindInsulation(int id)
{
    return g_insulations.Find(id);
}

const Insulation* FindInsulationOfKind(int kind, int panel, double thickness)
{
    // With `kAny` as the panel, the row's own panel is not looked at.
    const auto ofPanel = [=](const Insulation& row) {
        return row.kind == kind && (panel == kAny || Serves(row.panel, panel));
    };
    const Insulation* exact =
        g_insulations.First([=](const Insulation& row) { return ofPanel(row) && row.thickness == thickness; });
    // Where no row has the exact thickness, the first of that kind by id is taken, however far
    // off: asked for 50 with rows of 25 and 42, it gives whichever has the lower id. The result is
    // null only if the kind is missing for the panel.
    return exact ? exact : g_insulations.First(ofPanel);
}

std::vector<Insulation> InsulationsFor(int profile, int panel, std::optional<bool> euroventUnit)
{
    // Hidden rows are left out of this list only; `FindInsulation` and `FindInsulationOfKind`
    // still find them, so a unit that already has one keeps working.
    return g_insulations.Where([=](const Insulation& row) {
        return row.visible && Serves(row.profile, profile) && Serves(row.panel, panel) &&
               Serves(row.eurovent, euroventUnit);
    });
}

const PanelMaterial* FindPanelMaterial(int id)
{
    return g_materials.Find(id);
}

std::vector<PanelMaterial> PanelMaterialsFor(Skin skin)
{
    // This table marks the outer skin with -1, while `SkinSheetsFor` needs 2 for it. The two codes
    // must not be mixed.
    const int side = skin == Skin::Inner ? 1 : -1;
    return g_materials.Where(
        [=](const PanelMaterial& material) { return material.side == 0 || material.side == side; });
}

const std::vector<SkinSheet>& AllSkinSheets()
{
    return g_skinSheets.All();
}

const SkinSheet* FindSkinSheet(int id)
{
    return g_skinSheets.Find(id);
}

std::vector<SkinSheet> SkinSheetsFor(int panel, int material, Skin skin)
{
    // Here 2 means the outer skin. Sheets marked 0 suit both sides and are included either way.
    const int side = skin == Skin::Inner ? 1 : 2;
    return g_skinSheets.Where([=](const SkinSheet& sheet) {
        return sheet.panel == panel && sheet.material == material && (sheet.side == 0 || sheet.side == side);
    });
}

const PanelCombination* FindPanelCombination(int innerMaterial, int outerMaterial, int panel, int insulationKind)
{
    // The arguments of `Serves` are the other way round than elsewhere: the caller's material
    // comes first, as it is the one that may be `kAny`. Panel and insulation kind must be equal.
    // Of several matches, the lowest `ID1` wins.
    return g_combinations.First([=](const PanelCombination& row) {
        return Serves(innerMaterial, row.innerMaterial) && Serves(outerMaterial, row.outerMaterial) &&
               row.panel == panel && row.insulationKind == insulationKind;
    });
}

} // namespace catalogue
