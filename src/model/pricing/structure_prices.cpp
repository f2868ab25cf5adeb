/*
 * Loads what a unit's structure is made of and what it costs: the catalogued components go to
 * their places in the casing, and the panel's skins and insulation to lines of their own.
 * LoadPrezziStruttura leads, and its order counts: the profile's codes are set before
 * PlaceComponents looks for them, and the panel limits are cleared before a row or the settings
 * fill them. The component table is cached and shared by the units; the results go to the unit's
 * StructurePrices, to `offer.build` and to `m_compStruttura`. Template units take coefficients
 * instead.
 */
#include "model/pricing/structure_prices.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/sheet_prices.h"

#include <QScopedValueRollback>

namespace pricing {
namespace {

using catalogue::Profile;

constexpr TextId kCannotCalculate{61000};
constexpr int kCornersOfABox = 8;
constexpr double kOmegaReduction = 20;
constexpr int kCataloguedComponents = 9;

StructureComponent ReadComponenteStruttura(const Row& row)
{
    StructureComponent item;
    item.tipo = row.Int("TIPOCOMP");
    item.codice = item.codice2 = row.Text("CODICE");
    item.descrizione = row.Text("DESCRIZIONE");
    item.pesoUnitario = row.Double("PESO");
    item.prezzo = row.Currency("PREZZO");
    item.prezzo2 = row.Currency("PREZZO2");
    item.esclusione = row.Int("ESCLUSIONE");
    item.omegaKind = row.Int("IDTIPOOMEGA");
    item.maxHeight = row.Double("ALTMAX");
    item.maxLength = row.Double("LUNGMAX");
    return item;
}

void LoadTemplateCoefficients(const COffer& offer, StructurePrices& prices)
{
    const int machine = offer.unit.NumeroMacchina;
    const Row coefficients =
        CDBMacchine().OpenOptionalQuery("SELECT * FROM [COEFFUNIT] WHERE IDMACCHINA = ?", {machine}).First();
    // Read by position, from column index 2 on, so the order of the columns in COEFFUNIT matters.
    for (int index = 0; index < std::ssize(prices.coefficients); ++index)
        prices.coefficients[index] = coefficients.Double(index + 2);

    // Without a row for the machine, the four minimum values stay as they were.
    if (const Row row = CDBMacchine().QueryRow(
            "SELECT moltmin1, percmin1, moltmin2, percmin2 FROM [MACCHINE] WHERE IDMACCHINA = ?", {machine})) {
        prices.moltmin1 = row.Double("moltmin1");
        prices.percmin1 = row.Double("percmin1");
        prices.moltmin2 = row.Double("moltmin2");
        prices.percmin2 = row.Double("percmin2");
    }
}

/// Puts the rows of the unit's codes in their places. A row waits for its place; one that comes late takes the next.
void PlaceComponents(COffer& offer, const std::vector<StructureComponent>& table, StructurePrices& prices)
{
    const UnitRow& unit = offer.unit;
    // Outer material 1, inner material 2, 50 mm and insulation kind 3 make "1-2-50-3", which has
    // to match the code of a panel row.
    const QString panelCode =
        Format("%d-%d-%d-%d", unit.MatEsterno, unit.MatInterno, unit.SpessorePannelli, offer.build.insulationKind);
    QStringList wanted(prices.codes.begin(), prices.codes.end());
    wanted << panelCode << "PB110" << GetCodiceAngoloBasamento(offer) << "SQUAD_BAS";

    int position = 0;
    for (const StructureComponent& row : table) {
        if (!wanted.contains(row.codice, Qt::CaseInsensitive))
            continue;
        // Relies on the table being sorted by type. Wanted rows of types 1, 3 and 3 go to places
        // 1, 3 and 4, the last with a warning; place 2 stays blank. Once the nine places are
        // passed, the remaining rows are left out.
        position = std::max(position + 1, row.tipo);
        if (position > kCataloguedComponents)
            break;
        offer.Casing().m_compStruttura[position - 1] = row;
        if (row.tipo != position)
            ShowWarning(
                Format("Bad code for the position %d!\n[code = %s]\n[tipoComp = %d]", position, row.codice, row.tipo));
        // Types count from 1 and places from 0, hence the 1 added. The panel code is stored here
        // and nowhere else in the load, so it stays empty when the table has no row for this
        // make-up.
        if (row.tipo == component::Panels + 1) {
            prices.panelCode = panelCode;
            offer.build.maxPanelLength = row.maxLength;
            offer.build.maxPanelHeight = row.maxHeight;
        }
    }
}

/// The settings give the largest flat sheet; negated, the panel itself.
void LimitPanelsBySheet(COffer& offer)
{
    // A flat sheet has to cover the panel and its folds. With an allowance of 60, a setting of
    // 1500 allows a panel of 1440, while -1500 allows 1500 as it stands.
    const double allowance = GetSkinAllowances(offer).outer.length;
    const auto limit = [allowance](const char* setting) {
        const double sheet = GetConfigValue(setting);
        return sheet >= allowance ? sheet - allowance : -sheet;
    };
    offer.build.maxPanelHeight = limit("HPANNELLOMAX");
    offer.build.maxPanelLength = limit("LENPANNELLOMAX");
}

// The weight is per m² and the price per kg, so a skin's cost per m² is their product.
infoCompStrut DescribeSkin(const COffer& offer, const PricedSheet& sheet)
{
    infoCompStrut item;
    item.tipo = line_kind::Sheet;
    item.codice = sheet.code;
    item.descrizione = GetDescrizioneLamiera(offer, sheet.material, sheet.thickness);
    item.pesoUnitario = sheet.weight;
    item.prezzo = sheet.price;
    return item;
}

/// The lines that say what a panel is made of, and from them its price and weight per m².
bool DescribePanel(COffer& offer, const catalogue::Insulation& insulation, StructurePrices& prices)
{
    constexpr double kInsulatedShare = 0.9025; // of a panel's area

    const CPrezziAccessor* article = CPrezzi::Find(insulation.priceCode);
    // The -1 marks a price that was not found, and is stored before the early return.
    prices.insulationPrice = article ? article->price : Money::FromUnits(-1);
    if (!article) {
        ShowWarning(UiText(kCannotCalculate) + ": " + insulation.priceCode);
        return false;
    }
    const auto inner = GetDatoLamiera(offer, sheet_code::InnerSkin, sheet_code::InnerSkin);
    // The outer skin is looked up once the inner one is found, so that one missing sheet stops the
    // work without a second message.
    const auto outer = inner ? GetDatoLamiera(offer, sheet_code::OuterSkin, sheet_code::OuterSkin) : std::nullopt;
    if (!outer)
        return false;

    std::vector<infoCompStrut>& items = offer.Casing().m_compStruttura;
    const bool foam = insulation.kind == catalogue::Insulation::Polyurethane; // bought by weight
    // With any other setting, the panel keeps the price and weight of its row in the component
    // table, and the two skin lines are not filled here.
    if (GetConfigInt("COSTOPANNELLIMQ") == 0) {
        items[component::Panels].pesoUnitario = inner->weight + outer->weight + kInsulatedShare * insulation.weight;
        // With skins of 8 kg/m² at 2 per kg and insulation of 2 kg/m² at 5, foam gives 16 + 16 +
        // 10 = 42. Other insulation is priced by area and gives 16 + 16 + 5 = 37. The weight is 8
        // + 8 + 0.9025 * 2 = 17.805 either way.
        items[component::Panels].prezzo = inner->price * inner->weight + outer->price * outer->weight +
                                          article->price * (foam ? insulation.weight : 1);
        items[panel_line::InnerSkin] = DescribeSkin(offer, *inner);
        items[panel_line::OuterSkin] = DescribeSkin(offer, *outer);
    }

    infoCompStrut& first = items[panel_line::Insulation];
    first.tipo = line_kind::Insulation;
    // A price code "A+B" names both components of the foam: this line takes "A" and the second one
    // "B". The price was found under the whole code.
    first.descrizione = insulation.priceCode.section(u'+', 0, 0);
    first.prezzo = article->price;
    if (foam) {
        // The foam is bought as its two components, half its weight each: the second line copies the first, not the
        // outer skin's.
        first.pesoUnitario = insulation.weight / 2;
        items[panel_line::SecondInsulation] = first;
        items[panel_line::SecondInsulation].descrizione = insulation.priceCode.section(u'+', 1);
    }
    return true;
}

PannelliDim TrialPanel(const COffer& offer)
{
    PannelliDim panel;
    panel.x = panel.lucex = 1000;
    panel.y = panel.lucey = 500;
    panel.spessore = offer.unit.SpessorePannelli;
    panel.matInterno = offer.unit.MatInterno;
    panel.matEsterno = offer.unit.MatEsterno;
    panel.Isolamento = offer.build.insulationKind;
    panel.quantita = 1;
    return panel;
}

double WasteFraction(const char* setting)
{
    // A percentage becomes a fraction, 5 giving 0.05; a negative setting counts as no waste.
    return std::max(GetConfigValue(setting), 0.0) / 100;
}

} // namespace

const std::vector<StructureComponent>* StructureComponents()
{
    using Table = std::optional<std::vector<StructureComponent>>;
    // A failed query is cached as nullopt, which keeps it apart from a table without rows: callers
    // get null for the first and an empty list for the second.
    static Cached<Table> table([]() -> Table {
        const Rows rows = CDBPrezzi().OpenQuery("SELECT * FROM [COMPONENTI STRUTTURA] ORDER BY TIPOCOMP, ID");
        if (!rows.Ok())
            return std::nullopt;
        std::vector<StructureComponent> components;
        std::ranges::transform(rows, std::back_inserter(components), ReadComponenteStruttura);
        return components;
    });
    // The pointer leads into the cached table, so it should not be kept beyond the table's life.
    return table.Get() ? &*table.Get() : nullptr;
}

// Case is ignored, and the first match in order of type and ID wins. Null means either that the
// code is unknown or that the table could not be read.
const StructureComponent* FindStructureComponent(const QString& code)
{
    if (const std::vector<StructureComponent>* table = StructureComponents())
        for (const StructureComponent& row : *table)
            if (EqualsNoCase(row.codice, code))
                return &row;
    return nullptr;
}

bool LoadPrezziStruttura(COffer& offer)
{
    auto& prices = offer.UnitState<StructurePrices>();
    if (offer.modes.m_isTemplateUnit) {
        LoadTemplateCoefficients(offer, prices);
        return true;
    }

    // Blanks the components of an earlier load before anything can fail, so after a false result
    // no old prices are left in them.
    offer.Casing().m_compStruttura.assign(component::UnitCount, {});
    const Profile* profile = catalogue::FindProfile(offer.unit.Serie);
    const catalogue::Insulation* insulation = catalogue::FindInsulation(offer.unit.Isolante);
    if (!profile || !insulation)
        return false;

    prices.codes = profile->codes;
    // A profile without a corner code has no corner pieces; otherwise a module is a box with
    // eight.
    prices.cornersPerModule = prices.codes[Profile::Corner].isEmpty() ? 0 : kCornersOfABox;
    prices.endPieces = !prices.codes[Profile::OmegaEnd].isEmpty();
    prices.omegaReduction = kOmegaReduction;
    prices.panelCode.clear();
    prices.m_sfridoProfili = WasteFraction("SFRIDOPROFILI");
    prices.m_sfridoOmega = WasteFraction("SFRIDOOMEGA");

    const std::vector<StructureComponent>* table = StructureComponents();
    if (!table) {
        ShowWarning("Prezzi elementi struttura non caricati");
        return false;
    }
    // Zero stands for "no limit found" in the test below, so limits from an earlier load must go
    // first.
    offer.build.maxPanelLength = offer.build.maxPanelHeight = 0;
    PlaceComponents(offer, *table, prices);
    // Called for the tray limits that it puts in `offer.build`; with area 0 the price and weight
    // mean nothing and are dropped.
    GetLamieraBacinella(offer, catalogue::kGalvanisedSteel, 0);
    // The product is 0 if either limit is missing, and then both are taken from the settings.
    if (offer.build.maxPanelLength * offer.build.maxPanelHeight == 0)
        LimitPanelsBySheet(offer);
    return DescribePanel(offer, *insulation, prices);
}

QString GetCodiceAngoloBasamento(const COffer& offer)
{
    const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(offer.unit.Basamento);
    // A rolled profile with pricing unit 2 has a corner code for its height: 100 gives
    // "ANGBAS100". Other frames, and a unit without one, share the plain code.
    const bool byHeight = frame && frame->kind == catalogue::BaseFrame::RolledProfile && frame->pricingUnit == 2;
    return byHeight ? Format("ANGBAS%.0f", frame->height) : QStringLiteral("ANGBAS");
}

QString GetCodiceProfiloPannello(const COffer& offer)
{
    // The two numbers are joined without a separator: size 50 and wall 2 make "502".
    return Format("%d%d", offer.build.profileSize, offer.build.wallThickness);
}

SkinAllowances GetSkinAllowances(COffer& offer)
{
    // What a skin's folds add to its panel is the same for every size of panel, so the formulas are tried once, on a
    // panel of the unit's make-up. The outer skin comes first, then the inner one.
    CasingState& state = offer.Casing();
    CSortingPannelliArray trial;
    trial.push_back(TrialPanel(offer));
    // The trial panel stands in for the unit's panels, and the context points to it as index 0.
    // Both are put back on whichever return is taken, so the sheet formulas and the variables
    // below must be read while these two live.
    const QScopedValueRollback panels(state.m_pannelli, trial);
    const QScopedValueRollback context(state.context, FormulaContext{.m_ctxPannello = 0});
    std::vector<CQuotaLamiera> skins =
        casing::LoadQuoteLamiera(offer, part_family::PanelSkins, casing::GetCodicePannello(offer));
    // Both skins are needed, as the result takes the first as outer and the second as inner. With
    // fewer, or after a formula error, the estimate at the end is used.
    if (skins.size() >= 2 && casing::CalcolaQuoteLamiera(offer, skins) != COffer::kFormulaError) {
        const double length = offer.GetFormulaVariable("LPANN");
        const double height = offer.GetFormulaVariable("HPANN");
        const auto of = [&](const CQuotaLamiera& skin) {
            // A piece count of 0 is taken as 1. For one piece, a panel of 1000 by 500 and a sheet
            // of 1060 by 560, the allowance is 60 each way. With two pieces the sheet is compared
            // with 500 by 250.
            const double pieces = std::max(skin.Dimension(part_dim::Pieces), 1.0);
            return SkinAllowance{skin.llam - std::max(length / pieces, height),
                                 skin.hlam - std::min(length, height / pieces)};
        };
        return {of(skins[0]), of(skins[1]), true};
    }

    // Without formulas the allowances are estimated from thicknesses: 50 with two skins of 1 mm
    // gives 50 for the outer skin and 48 for the inner. The third member is left at its default,
    // where the formulas' result sets it to true.
    const double outer = offer.GetSpessPannPos();
    const double inner = outer - casing::ResolveThickness(offer, sheet_code::InnerSkin) -
                         casing::ResolveThickness(offer, sheet_code::OuterSkin);
    return {{outer, outer}, {inner, inner}};
}

} // namespace pricing
