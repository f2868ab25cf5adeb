/*
 * Prices and weighs panels by area and turns a module's materials into described, priced rows. The
 * setting COSTOPANNELLIMQ decides whether an area price or weight exists; kNotByArea tells the
 * caller that it does not. On the cost side, AddInfoEl gathers equal items, SumShares joins the
 * structure's and the panels' shares with it, and CreaCostiElementi writes items out as rows.
 */
#include "model/casing/component_costs.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/house_rules.h"
#include "model/casing/sheet_metal.h"
#include "model/catalogue/panels.h"
#include "model/catalogue/table.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/pricing/structure_prices.h"

#include <cmath>
#include <map>

namespace casing {
namespace {

constexpr TextId kPanel{155040};
constexpr TextId kInsulation{155115};

/// Values of the setting COSTOPANNELLIMQ.
constexpr int kPricedByLayers = 0;
constexpr int kPricedAndWeighedByArea = 2;

const Row* FindSkinPrices(const COffer& offer, int skin)
{
    // Static, so the table object is made at the first call and serves the later ones.
    static catalogue::Table<Row> prices("SELECT * FROM [PREZZI PANNELLI] ORDER BY ID",
                                        [](const Row& row) { return row; });
    const int material = ResolveMaterial(offer, skin);
    // Rounded and then compared within a tolerance, because thicknesses are doubles and equal ones
    // can differ in the last digits. No match gives null.
    const double thickness = RoundDecimals(ResolveThickness(offer, skin), 2);
    return prices.First([&](const Row& row) {
        return row.Int("IDMATER") == material && std::abs(row.Double("SPESSORE") - thickness) < 1e-6;
    });
}

/// The column of [PREZZI PANNELLI] with the price of the unit's insulation; empty for a panel that it does not list.
QString InsertColumn(const COffer& offer)
{
    // From the panel code to the thickness in the column name; several codes share one. Code 4
    // gives POL40 with polyurethane and LANA40 with any other insulation.
    static const std::map<int, int> thicknessByPanel{{1, 25}, {2, 50}, {4, 40}, {5, 50}, {6, 60}, {19, 40}};
    const auto panel = thicknessByPanel.find(offer.unit.SpessorePannelli);
    if (panel == thicknessByPanel.end())
        return {};
    return Format(offer.build.insulationKind == catalogue::Insulation::Polyurethane ? "POL%d" : "LANA%d",
                  panel->second);
}

// Falls back on the unit's panel component when the code is empty or unknown, so there is always a
// row to read.
const infoCompStrut& PanelComponent(const COffer& offer, const QString& code)
{
    const infoCompStrut* own = code.isEmpty() ? nullptr : pricing::FindStructureComponent(code);
    return own ? *own : offer.Casing().Component(component::Panels);
}

void DescribePanel(const COffer& offer, const infoEl& item, infoCompStrut& row)
{
    // The text number is computed from the material: material 1 gives (1 + 11013) * 10 = 110140.
    const auto name = [&](int skin) { return UiText(TextId{(ResolveMaterial(offer, skin) + 11013) * 10}); };
    // Sheets are written in tenths of a millimetre, so 0.6 appears as 6/10.
    const auto tenths = [&](int skin) { return ResolveThickness(offer, skin) * 10; };
    using sheet_code::InnerSkin, sheet_code::OuterSkin;
    row.codice = Format("%d%s%.0f/10%s%.0f/10-%d", item.dimensione, name(OuterSkin), tenths(OuterSkin), name(InnerSkin),
                        tenths(InnerSkin), offer.build.insulationKind);
    row.descrizione = Format("%s %d mm %s %.0f/10 %s %.0f/10", UiText(kPanel), item.dimensione, name(OuterSkin),
                             tenths(OuterSkin), name(InnerSkin), tenths(InnerSkin));
    row.unita = QStringLiteral("MQ");
}

void DescribeSheet(const infoEl& item, infoCompStrut& row)
{
    static const std::map<int, int> textByMaterial{{1, 65060}, {2, 65050}, {3, 65040},  {4, 65075}, {5, 65073},
                                                   {6, 65070}, {7, 65077}, {16, 65051}, {17, 65052}};
    const auto text = textByMaterial.find(item.tipo);
    // The fallback text takes the thickness as well, so a material without a text still gets a
    // usable row.
    row.descrizione =
        Format(text == textByMaterial.end() ? "Metal sheet material not found %.0f/10" : UiText(TextId{text->second}),
               item.dimensione * 10);
    row.unita = QStringLiteral("KG");
}

void DescribeInsulation(const infoEl& item, infoCompStrut& row)
{
    // The item kind is FirstInsulation plus the insulation kind, and these keys include that
    // offset. An unlisted kind leaves the name blank.
    static const std::map<int, QString> codeByKind{{21, "POL"}, {22, "MW"}, {23, "PLS"}, {25, "POLST"}};
    const auto code = codeByKind.find(item.tipo);
    row.descrizione = Format("%s %s  %d mm", UiText(kInsulation), code == codeByKind.end() ? QString() : code->second,
                             item.dimensione);
    row.unita = item.tipo == item_kind::FirstInsulation + catalogue::Insulation::Polyurethane ? "KG" : "MQ";
}

} // namespace

double GetPrezzoPannelloMq(const COffer& offer, const QString& code)
{
    // Any setting other than 0 takes the component's price and does not look at the skins.
    if (GetConfigValue("COSTOPANNELLIMQ") != kPricedByLayers)
        return PanelComponent(offer, code).prezzo.ToDouble();

    const Row* inner = FindSkinPrices(offer, sheet_code::InnerSkin);
    const QString insert = InsertColumn(offer);
    // A panel without an insert price in the table is priced by its layers, not at its skins' price less one.
    if (!inner || insert.isEmpty())
        return kNotByArea;
    const Row* outer = FindSkinPrices(offer, sheet_code::OuterSkin);
    // Only a missing outer skin is reported; a missing inner skin or insert column goes back to
    // pricing by layers silently.
    if (!outer) {
        ShowWarning("Warning, missing price for external panel");
        return kNotByArea;
    }
    // The insert's price stands in the inner skin's row. An outer price of 12, an insert of 20 and
    // an inner price of 8 give 40.
    return outer->Double("ESTERNA") + inner->Double(insert) + inner->Double("INTERNA");
}

double GetPesoPannelloMq(const COffer& offer, const QString& code)
{
    // Setting 1 therefore prices by area but gives no weight by area.
    const bool byArea = GetConfigValue("COSTOPANNELLIMQ") == kPricedAndWeighedByArea;
    return byArea ? PanelComponent(offer, code).pesoUnitario : kNotByArea;
}

QString GetCodicePannello(const COffer& offer)
{
    return "PANN-" + pricing::GetCodiceProfiloPannello(offer);
}

double GetRiduzioneProfiloAngolo(const COffer& offer)
{
    // The setting holds the reduction for one end, and it is taken twice: 3 gives 6. A covered
    // frame has none.
    return offer.build.TIPOST == kCoveredFrame ? 0 : 2 * GetConfigValue("RIDUZIONEPROFILOANGOLO");
}

void AddInfoEl(const infoEl& item, std::vector<infoEl>& items)
{
    // Items are the same when kind and dimension agree. Only the quantity is added, so code and
    // price stay those of the first.
    const auto same = std::ranges::find_if(
        items, [&](const infoEl& other) { return other.tipo == item.tipo && other.dimensione == item.dimensione; });
    if (same != items.end())
        same->quantita += item.quantita;
    else
        items.push_back(item);
}

void SumShares(infoPannelliSezione& module)
{
    // Assigned rather than added to, so that repeating the call does not count the shares twice.
    module.voci = module.structureShare.voci;
    for (const infoEl& item : module.panelShare.voci)
        AddInfoEl(item, module.voci);
    module.valori2 = module.structureShare.tempi;
    pricing::AddTimes(module.valori2, module.panelShare.tempi);
}

void CreaCostiElementi(const COffer& offer, std::vector<infoCompStrut>& rows, const std::vector<infoEl>& items)
{
    // Also cuts off the material rows that an earlier call appended beyond ModuleCount.
    rows.resize(component::ModuleCount);
    rows[component::FirstMaterial] = {};
    for (const infoEl& item : items) {
        // The first item goes into the reserved row and the others are appended. It is recognised
        // by its address, so the loop has to run by reference.
        infoCompStrut& row = &item == &items.front() ? rows[component::FirstMaterial] : rows.emplace_back();
        row.codice = item.codice;
        // The panel range has to be tested first, because the next branch takes every other kind
        // below FirstInsulation.
        if (item.tipo >= item_kind::Panel && item.tipo <= item_kind::LastPanel)
            DescribePanel(offer, item, row);
        else if (item.tipo < item_kind::FirstInsulation)
            DescribeSheet(item, row);
        else
            DescribeInsulation(item, row);
        row.nome = row.descrizione;
        row.quantita = RoundDecimals(item.quantita, 2);
        // The test uses the rounded quantity, the amount the exact one. At a price of 10, 1.236
        // shows as 1.24 and costs 12.36, while 0.004 rounds to 0 and gets neither price nor amount
        // here.
        if (row.quantita > 0) {
            row.prezzo = item.prezzo;
            row.importo = item.prezzo * item.quantita;
        }
    }
}

} // namespace casing
