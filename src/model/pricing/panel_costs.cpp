// The panels, by the m² or by their skins and insulation, and their screws.

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/house_rules.h"
#include "model/casing/sheet_metal.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/price_steps.h"
#include "model/pricing/sheet_prices.h"
#include "model/pricing/structure_prices.h"

#include <QScopedValueRollback>

namespace pricing {
namespace {

using catalogue::Insulation;

// Prices the panels of a casing in one pass and leaves the results in the run, the component lines
// and the modules' rows. A price per m² from the casing decides the mode once: when positive, a
// panel costs its area times that price; otherwise its two skins and its insulation are costed
// singly. Skins and insulation are looked up in both modes, because their weights and prices are
// recorded either way. The loop over the panels gathers cost, weight and area, and the charge, the
// descriptions, the screws and the modules' rows that follow depend on those totals.
constexpr TextId kCannotCalculate{61000};
constexpr TextId kPanels{155040};
constexpr TextId kPanelsItem{505040};
constexpr TextId kPanelArea{505041};
constexpr TextId kPanelMaterial{505043};
constexpr int kDefaultScrews = 10;

QString MaterialName(int material)
{
    // The text numbers of the materials lie ten apart, so material 3 is named by text 110160.
    return UiText(TextId{110130 + 10 * material});
}

class PanelPricer {
public:
    explicit PanelPricer(Pricing& pricing)
        : m_pricing(pricing), m_offer(pricing.offer), m_run(pricing.run), m_allowances(GetSkinAllowances(m_offer)),
          m_pricePerArea(casing::GetPrezzoPannelloMq(m_offer)), m_item(pricing.components[component::Panels])
    {
    }

    bool Price()
    {
        WriteLog("GetPrice: m_elencoPannelliArray");
        // Set before the loop, since PricePanel multiplies by it. The negative kNoPrice tells
        // later readers of the run that the panels were priced by their materials.
        m_run.panelPricePerArea = IsByArea() ? Money::FromDouble(m_pricePerArea) : kNoPrice;
        const CSortingPannelliArray& panels = m_offer.Casing().m_pannelli;
        for (int index = 0; index < std::ssize(panels); ++index) {
            // Formulas find the panel at hand through this index. The rollback puts the former
            // index back after each panel, also when pricing fails halfway.
            const QScopedValueRollback current(m_offer.Casing().context.m_ctxPannello, index);
            // Skipping panels with no quantity also keeps PricePanel from dividing by zero when it
            // shares the cost among the modules. One panel that cannot be priced fails the whole
            // step, before anything is charged.
            if (panels[index].quantita > 0 && !PricePanel(panels[index]))
                return m_pricing.Fail();
        }

        const double weightPerArea = casing::GetPesoPannelloMq(m_offer);
        // A weight per m² from the casing takes precedence over the sum of skins and insulation:
        // 12 kg/m² over 30 m² gives 360 kg, whatever m_weight has reached.
        m_run.m_pesiStruttura[component::Panels] = weightPerArea > 0 ? weightPerArea * m_run.m_areaPannelli : m_weight;
        m_item.quantita = 0;
        m_item.nome = UiText(kPanelsItem);
        m_item.unita = "Kg.";
        m_pricing.Charge(m_cost);
        // The summary takes the full cost. Only whole panels have one exclusion flag to pass on;
        // skins and insulation have had their own flags applied one by one in CostOf.
        m_pricing.Summarise(CostKind::Panels, m_cost.full, IsByArea() ? m_item.esclusione : 0);
        if (IsByArea())
            DescribeWholePanels();
        else
            DescribeMaterials();
        PriceScrews();
        ListInModules();
        return true;
    }

private:
    bool IsByArea() const { return m_pricePerArea > 0; }

    static double Area(const PannelliDim& panel, SkinAllowance added)
    {
        // From mm² to m², for the whole quantity: two panels of 1000 by 500 with nothing added
        // make 1 m². A negative allowance larger than the panel gives 0, not a negative area or,
        // with both sides negative, a false positive one.
        return std::max(panel.x + added.length, 0.0) * std::max(panel.y + added.height, 0.0) * panel.quantita / 1e6;
    }

    // A panel with no thickness of its own (0) falls back on the code of the skin, which
    // ResolveThickness turns into a thickness for this unit.
    double Thickness(double own, int skin) const { return casing::ResolveThickness(m_offer, own == 0 ? skin : own); }

    bool PricePanel(const PannelliDim& panel)
    {
        // The formulas of the time table see the make-up of the panel at hand.
        UnitRow& unit = m_offer.unit;
        // These four rollbacks lend the panel's make-up to the unit and give the unit's own values
        // back on every return. The lines below read the borrowed values, so the order counts:
        // SpessorePannelli must be set before the catalogue is searched with it.
        const QScopedValueRollback innerMaterial(unit.MatInterno, casing::ResolveMaterial(m_offer, panel.matInterno));
        const QScopedValueRollback outerMaterial(unit.MatEsterno, casing::ResolveMaterial(m_offer, panel.matEsterno));
        const QScopedValueRollback insulationKind(m_offer.build.insulationKind, panel.Isolamento);
        const QScopedValueRollback panelType(unit.SpessorePannelli, WholePart(panel.spessore));

        const catalogue::Panel* known = catalogue::FindPanel(unit.SpessorePannelli);
        // A thickness that the catalogue does not know is no failure here: the panel goes on with
        // a default entry, so the code below needs no null check.
        const catalogue::Panel type = known ? *known : catalogue::Panel{};
        const double inner = Thickness(panel.spessoreLamInterno, sheet_code::InnerSkin);
        const double outer = Thickness(panel.spessoreLamEsterno, sheet_code::OuterSkin);
        // What is left of the panel's thickness between the skins: 50 with skins of 0.6 and 0.8
        // leaves 48.6. Unless the allowances come from the parts, this is added once to the length
        // and once to the height of the inner skin.
        const double fold = m_offer.GetSpessPannPos() - inner - outer;
        const SkinAllowance innerAllowance = m_allowances.fromParts ? m_allowances.inner : SkinAllowance{fold, fold};
        // The cost of this panel is measured as the growth of the full total, so anything added to
        // m_cost before item.cost is taken counts as this panel's.
        const Money before = m_cost.full;
        PanelCost item{panel.codice, {unit.MatInterno, inner}, {unit.MatEsterno, outer}, panel.Isolamento};
        // The skins come first because they fill in the prices by which Itemise compares panels.
        // The first failure stops the rest.
        if (!PriceSkin(item.inner, Area(panel, innerAllowance), m_innerKg) ||
            !PriceSkin(item.outer, Area(panel, m_allowances.outer), m_outerKg) || !PriceInsulation(panel, type, item))
            return false;

        // The area recorded and charged by the m² takes no skin allowance, so folds do not make a
        // whole panel dearer.
        const double area = Area(panel, {});
        m_run.m_areaPannelli += area;
        m_run.panelCount += panel.quantita;
        const QString& panelCode = m_offer.UnitState<StructurePrices>().panelCode;
        if (IsByArea()) {
            m_cost += m_pricing.CostOf(m_run.panelPricePerArea * area, m_item.esclusione);
            List({casing::item_kind::Panel, type.materialThickness, area, m_run.panelPricePerArea, panelCode, {}, {}});
        }
        item.area = area;
        item.cost = m_cost.full - before;
        Itemise(item);
        // The cost covers the whole quantity, so each placed panel brings its module one share:
        // 120 for three panels adds 40 for each id, and a module with two of them gets 80.
        for (const int id : panel.idPannelli)
            m_costOfModule[PanelPlace::FromId(id).module] += item.cost / panel.quantita;

        const double size = std::max(panel.lucex, panel.lucey);
        // The panel's own time code needs both the catalogue's flag and a code in the structure
        // prices; otherwise the general one is used.
        const bool ownTime = type.ownLabourCode && !panelCode.isEmpty();
        m_pricing.AddTime(component::Panels, ownTime ? panelCode : "GENPANN", size, panel.quantita);
        // A door's time comes on top of the panel's time, not in its place.
        if (panel.bDoor > 0)
            m_pricing.AddTime(component::Panels, "GENPORTA", size, panel.quantita);
        return true;
    }

    void Itemise(const PanelCost& item)
    {
        // Skins are compared with their price and waste as well as material and thickness, so
        // panels of one code but with different sheets stay apart. On a match, areas and costs are
        // summed and the rest stays as the first panel had it.
        const auto same = std::ranges::find_if(m_run.panelCosts, [&](const PanelCost& other) {
            return other.code == item.code && other.inner == item.inner && other.outer == item.outer;
        });
        if (same == m_run.panelCosts.end()) {
            m_run.panelCosts.push_back(item);
        } else {
            same->area += item.area;
            same->cost += item.cost;
            same->insulationCost += item.insulationCost;
        }
    }

    // Adds one skin to the totals. `area` already holds the allowance and the quantity, and
    // `boughtKg` is the running total of the side in question.
    bool PriceSkin(PanelCost::Skin& skin, double area, double& boughtKg)
    {
        const std::optional<PricedSheet> sheet = GetDatoLamiera(m_offer, skin.material, skin.thickness);
        if (!sheet)
            return false;
        skin.price = sheet->price;
        skin.wastePercent = sheet->wastePercent;
        // The sheet is paid for with its offcuts but weighs without them: at 5 kg/m², 2 m² and a
        // loss factor of 1.1, 11 kg are bought and 10 kg are added to the weight.
        const double bought = sheet->weight * area * sheet->LossFactor();
        m_weight += sheet->weight * area;
        boughtKg += bought;
        // With whole panels the skin is already in the price per m²; charging it here would count
        // it twice.
        if (!IsByArea()) {
            m_cost += m_pricing.CostOf(sheet->price * bought, sheet->dealerExclusion);
            List({skin.material, skin.thickness, bought, sheet->price, sheet->code, {}, {}});
        }
        return true;
    }

    bool PriceInsulation(const PannelliDim& panel, const catalogue::Panel& type, PanelCost& item)
    {
        const Insulation* insulation = catalogue::FindInsulationOfKind(panel.Isolamento, type.id, type.thickness);
        // A kind that the catalogue lacks for this panel type is sought in the price list by its
        // number, so kind 3 becomes the code "3".
        const QString code = insulation ? insulation->priceCode : QString::number(panel.Isolamento);
        const CPrezziAccessor* article = CPrezzi::Find(code);
        // A missing article fails the step in both modes, even where the insulation would not be
        // charged singly.
        if (!article) {
            ShowWarning(UiText(kCannotCalculate) + ": " + code);
            return false;
        }

        item.insulationPrice = article->price;
        const double skins = item.inner.thickness + item.outer.thickness;
        // The insulation lies inside the skins, so each side loses twice their joint thickness:
        // with two skins of 0.6, a side of 1000 counts as 997.6. The depth below loses the skins
        // once.
        const double area = Area(panel, {-2 * skins, -2 * skins});
        const double thickness = type.thickness - skins;
        const double weight = CalcolaPesoIsolante(panel.Isolamento, thickness, area, type.id);
        m_insulationArea += area;
        m_weight += weight;
        if (!IsByArea()) {
            // Polyurethane is priced by weight, the other kinds by area. The same quantity goes
            // into the list of materials.
            const double quantity = panel.Isolamento == Insulation::Polyurethane ? weight : area;
            item.insulationCost = article->price * quantity;
            m_cost += m_pricing.CostOf(item.insulationCost, article->exclusionGroup);
            List({casing::item_kind::FirstInsulation + panel.Isolamento,
                  thickness,
                  quantity,
                  article->price,
                  code,
                  {},
                  {}});
        }
        return true;
    }

    void List(const infoEl& item) { casing::AddInfoEl(item, m_run.m_elencoMateriali); }

    // Gives the line back so that callers can go on to fill in its name, price or group.
    infoCompStrut& SetLine(int line, double quantity, const char* unit)
    {
        infoCompStrut& item = m_pricing.components[line];
        item.quantita = quantity;
        item.unita = unit;
        return item;
    }

    void DescribeMaterials()
    {
        SetLine(panel_line::InnerSkin, m_innerKg, "Kg.");
        SetLine(panel_line::OuterSkin, m_outerKg, "Kg.").nome = UiText(kPanelMaterial);
        // By now the rollbacks of PricePanel have ended, so this is the unit's own insulation
        // kind, not that of the last panel.
        if (m_offer.build.insulationKind != Insulation::Polyurethane) {
            SetLine(panel_line::Insulation, m_insulationArea, "MQ");
            return;
        }
        // Each of the foam's two components by its own weight a m², not by the outer skin's.
        const double each = m_pricing.components[panel_line::Insulation].pesoUnitario * m_run.m_areaPannelli;
        SetLine(panel_line::Insulation, each, "MQ").nome = UiText(kPanelMaterial);
        SetLine(panel_line::SecondInsulation, each, "Kg");
    }

    void DescribeWholePanels()
    {
        m_item.prezzo = m_run.panelPricePerArea;
        m_item.idRiepilogo = static_cast<int>(CostKind::Panels);
        m_pricing.components[component::Packing].nome = UiText(kPanelArea);

        const double wall = m_offer.build.wallThickness;
        const int kind = m_offer.build.insulationKind;
        const QString outer = MaterialName(m_offer.unit.MatEsterno);
        const QString inner = MaterialName(m_offer.unit.MatInterno);
        // With 0 as own thickness the unit's skin is used. Sheet is written in tenths of a mm: 0.6
        // appears as 6/10.
        const double outerTenths = 10 * Thickness(0, sheet_code::OuterSkin);
        const double innerTenths = 10 * Thickness(0, sheet_code::InnerSkin);
        const char* insulation = kind == Insulation::Polyurethane  ? "poliuretano"
                                 : kind == Insulation::MineralWool ? "lana minerale"
                                                                   : "Polistirene";
        infoCompStrut& line = SetLine(panel_line::InnerSkin, m_run.m_areaPannelli, "MQ");
        // A wall of 50 with outer skin A of 0.6, inner skin B of 0.5 and insulation kind 1 reads
        // "50A6/10B5/10-1".
        line.descrizione = Format("%.0f%s%.0f/10%s%.0f/10-%d", wall, outer, outerTenths, inner, innerTenths, kind);
        line.nome = Format("%s %.0f mm %s est. %s %.0f/10 int. %s %.0f/10", UiText(kPanels), wall, insulation, outer,
                           outerTenths, inner, innerTenths);
        line.prezzo = m_run.panelPricePerArea;
        line.gruppo = "PA0";
    }

    /// The modules' rows for the bill of materials take what has been charged. Panels bought whole are the unit's
    /// panel article in every module; panels made of their materials have no article of their own.
    void ListInModules()
    {
        // DescribeWholePanels writes the group of this line, so it must have run before the rows
        // copy it.
        const infoCompStrut& wholePanel = m_pricing.components[panel_line::InnerSkin];
        for (const auto& [index, cost] : m_costOfModule)
            if (infoPannelliSezione* module = m_offer.Casing().Module(index)) {
                infoCompStrut& row = module->strutturaVal.at(component::Panels);
                row.importo = cost;
                // The row's quantity is not set here; the price is the module's cost spread over
                // the quantity already there.
                row.prezzo = cost / row.quantita;
                if (IsByArea()) {
                    row.codice = wholePanel.codice;
                    row.codice2 = wholePanel.codice2;
                    row.gruppo = wholePanel.gruppo;
                }
            }
    }

    void PriceScrews()
    {
        // Screws without an article or a positive price are left out without failing the step.
        const CPrezziAccessor* screw = CPrezzi::Seek(casing::GetCodiceViti());
        if (!screw || screw->price <= Money())
            return;
        const int perPanel = GetConfigInt("NUMVITIXPANNELLO");
        // Needs the panel count that the loop has built up. With no positive setting, 7 panels
        // take 70 screws.
        m_run.screwsCount = (perPanel > 0 ? perPanel : kDefaultScrews) * m_run.panelCount;
        const Money cost = screw->price * m_run.screwsCount;
        // Charged apart from m_cost, which has been charged already, so the screws appear neither
        // in the panels' summary line nor in the modules' costs.
        m_pricing.Charge(m_pricing.CostOf(cost, screw->exclusionGroup));
        m_pricing.Summarise(CostKind::PanelScrews, cost, screw->exclusionGroup);
    }

    Pricing& m_pricing;
    COffer& m_offer;
    PriceRun& m_run;
    // Must stay below m_offer: members are initialised in the order of declaration, and both this
    // and the price per m² are worked out from the offer.
    const SkinAllowances m_allowances;
    const double m_pricePerArea;
    infoCompStrut& m_item;
    Cost m_cost;
    std::map<int, Money> m_costOfModule;
    double m_innerKg = 0; ///< these two with the offcuts
    double m_outerKg = 0;
    double m_insulationArea = 0;
    double m_weight = 0;
};

} // namespace

// The pricer lives for one call, so its own totals start from zero, while what it adds to the
// price and the run remains.
bool PricePanels(Pricing& pricing)
{
    return PanelPricer(pricing).Price();
}

} // namespace pricing
