/*
 * Reads a size's catalogue model and fan curves from the machine database and keeps both as state
 * of the open unit. LoadMacchinaCatalogo applies a model to the unit, while CurrentCatalogueModel
 * hands out the kept record and reads it again only when the size or plant no longer matches. The
 * pressure check uses four cubic coefficients or, where the first is -1, the curve terms. Each
 * kept record names its machine, and that key decides whether it still serves.
 */
#include "model/offer/catalogue_model.h"

#include "core/database.h"
#include "core/messages.h"
#include "model/catalogue/series.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "sections/recovery/standard_unit_figures.h"

#include <cmath>
#include <optional>

namespace {

/// EXTRAINFOMAC1 of a unit whose size keeps its fan's curves in COEFFICIENTIPRESSVAR.
constexpr double kCurvesInTable = -1;
constexpr int kPressureCurve = 0;

// The raw row travels with the model because TakeCasing needs columns that CatalogueModel does not
// hold.
struct StoredModel {
    CatalogueModel model;
    Row row;
};

/// The model of the size for that plant, or failing one the size's first.
std::optional<StoredModel> ReadModel(int machine, int plant)
{
    const Rows rows = CDBMacchine().OpenOptionalQuery(
        "SELECT * FROM [MACCHINE CATALOGO] WHERE IDMacchina = ? ORDER BY TIPOBATTERIA <> ?, ID", {machine, plant});
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows[0];
    const catalogue::Machine* size = catalogue::FindMachine(machine);
    // The plant asked for is stored, even when the row found is another plant's.
    // CurrentCatalogueModel compares it with the unit's, so a unit of plant 3 served by a row of
    // plant 1 is not read again at every call.
    return StoredModel{{.machine = machine,
                        .plant = plant,
                        .templateUnit = row.Int("IDOFFERRIGHE", -1),
                        .price = row.Currency("PREZZO"),
                        .baseLength = row.Int("LUNGHEZZA"),
                        .weight = row.Double("PESO"),
                        .decksHeight = size && size->HPIANO > 0 ? size->HMacchina : 0},
                       row};
}

void TakeCasing(COffer& offer, const Row& row)
{
    UnitRow& unit = offer.unit;
    // Each field's present value is passed as the default, to stand where the row gives none. The
    // panel data are loaded only after all five fields are set.
    for (const auto& [column, value] : {std::pair{"Serie", &unit.Serie},
                                        {"SpessorePannelli", &unit.SpessorePannelli},
                                        {"Isolante", &unit.Isolante},
                                        {"MatInterno", &unit.MatInterno},
                                        {"MatEsterno", &unit.MatEsterno}})
        *value = row.Int(column, *value);
    offer.LoadDatiPannello();
    offer.LoadPannelliComb();
}

PressureCurves ReadCurves(int machine)
{
    // The machine is noted even when the table has no rows for it, so an empty result is kept too
    // and yields a pressure of 0.
    PressureCurves curves{machine, {}};
    for (const Row& row : CDBMacchine().OpenOptionalQuery(
             "SELECT * FROM COEFFICIENTIPRESSVAR WHERE IDMACCHINA = ? ORDER BY TIPODATO, VEL, GRADO, ID", {machine}))
        curves.terms.push_back({row.Double("COEFF"), row.Int("TIPODATO"), row.Int("GRADO"), row.Int("VEL"),
                                row.Double("LIMITEMIN"), row.Double("LIMITEMAX")});
    return curves;
}

/// At the top speed step whose curve covers the flow; 0 when none does.
double PressureOnCurves(const PressureCurves& curves, double flow)
{
    // One covering term is enough to choose a step, limits included, and then all terms of that
    // step count. At a flow of 1000, step 3 valid to 1500 wins over step 2 valid to 900; its terms
    // 500 of degree 0 and -0.0002 of degree 2 give 500 - 200 = 300. Without a covering step, -1
    // matches no term and the sum stays 0.
    int speed = -1;
    for (const PressureCurveTerm& term : curves.terms)
        if (term.kind == kPressureCurve && flow >= term.lowestFlow && flow <= term.highestFlow)
            speed = std::max(speed, term.speed);
    double pressure = 0;
    for (const PressureCurveTerm& term : curves.terms)
        if (term.kind == kPressureCurve && term.speed == speed)
            pressure += term.coefficient * std::pow(flow, term.degree);
    return pressure;
}

double Cubic(const std::array<double, 4>& c, double flow)
{
    // The coefficients run from the constant to the cube. For 400, 0.1, -0.0002 and 0 at a flow of
    // 1000 this gives 400 + 100 - 200 = 300.
    return c[0] + flow * (c[1] + flow * (c[2] + flow * c[3]));
}

/// The unit takes the sections of the model's template unit. The coils of the template were stored with a design of
/// their own, which the unit's coil design conditions, as the wizard left them, outlast.
bool TakeTemplateSections(COffer& offer, int templateUnit)
{
    // Having no document or no template unit counts as success: the unit keeps its own sections.
    if (!offer.Document() || templateUnit <= 0)
        return true;
    const auto designed = offer.air.CondizioniBatterie;
    if (!offer.Document()->Editor().LoadTemplateSections(templateUnit))
        return false;
    offer.air.CondizioniBatterie = designed;
    return true;
}

} // namespace

bool IsOfTemplateUnitsSeries(const COffer& offer)
{
    const catalogue::Series* series = catalogue::FindSeries(offer.unit.SERIEMAC);
    return offer.modes.m_isTemplateUnit && series && series->templateKind == catalogue::kTemplateUnits;
}

bool LoadMacchinaCatalogo(COffer& offer, int machine, bool sameTemplate, int plant)
{
    // Read before anything is changed, so that a missing model leaves the unit as it was. The
    // casing and the record follow only once the template's sections are in.
    const std::optional<StoredModel> stored = ReadModel(machine, plant);
    if (!stored) {
        ShowWarning(kModelMissing);
        return false;
    }
    if (!sameTemplate && !TakeTemplateSections(offer, stored->model.templateUnit))
        return false;
    TakeCasing(offer, stored->row);
    // Replacing the whole record also sets addedLength and addedHeight back to 0.
    offer.UnitState<CatalogueModel>() = stored->model;
    LoadStandardUnitFigures(offer, machine);
    return true;
}

CatalogueModel* CurrentCatalogueModel(COffer& offer)
{
    // The pointer returned leads to this kept record, so a later reload changes what its holder
    // sees. When no model is found the old record stays, and the next call queries again.
    CatalogueModel& current = offer.UnitState<CatalogueModel>();
    if (current.machine != offer.unit.NumeroMacchina || current.plant != offer.unit.TIPOBATTERIA) {
        const std::optional<StoredModel> stored = ReadModel(offer.unit.NumeroMacchina, offer.unit.TIPOBATTERIA);
        if (!stored)
            return nullptr;
        current = stored->model;
    }
    return &current;
}

void LoadCoefficientiPressVar(COffer& offer, int machine)
{
    // Replaces the kept curves without comparing machines. VerificaLimitePressione does compare,
    // and reads the curves itself when those kept are another size's.
    offer.UnitState<PressureCurves>() = ReadCurves(machine);
}

bool VerificaLimitePressione(COffer& offer, double pressure, double flow, int machine)
{
    const UnitRow& unit = offer.unit;
    std::array<double, 4> cubic{unit.EXTRAINFOMAC1, unit.EXTRAINFOMAC2, unit.EXTRAINFOMAC3, unit.EXTRAINFOMAC4};
    // A size that is given and found supplies its own four coefficients in place of the unit's, in
    // the same order from the constant to the cube.
    if (const catalogue::Machine* size = machine > 0 ? catalogue::FindMachine(machine) : nullptr)
        cubic = {size->moltmin1, size->percmin1, size->moltmin2, size->percmin2};
    const int curvesOf = machine > 0 ? machine : unit.NumeroMacchina;

    double& available = offer.air.availablePressure;
    if (cubic[0] != kCurvesInTable) {
        available = Cubic(cubic, flow);
    } else {
        PressureCurves& curves = offer.UnitState<PressureCurves>();
        if (curves.machine != curvesOf)
            curves = ReadCurves(curvesOf);
        available = PressureOnCurves(curves, flow);
    }
    // A polynomial can fall below 0 at a high flow. The kept figure is then 0, and a required
    // pressure of 0 still passes.
    available = std::max(available, 0.0);
    return pressure <= available;
}
