// What the panels of each module are made of, weigh, cost and take to make.

#include "model/casing/panel_lists.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/casing/casing_state.h"
#include "model/casing/casing_steps.h"
#include "model/casing/component_costs.h"
#include "model/casing/house_rules.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/casing/summaries.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/pricing/sheet_prices.h"

#include <algorithm>

namespace casing {
namespace {

constexpr TextId kPanels{155040};
constexpr int kScrewsPerPanel = 10;
/// The places of the two skins among the unit's components.
constexpr int kInnerSkinComponent = 12;
constexpr int kOuterSkinComponent = 13;

/// One of the two sheets of the unit's panels.
struct Skin {
    double thickness = 0;
    double extraX = 0; ///< what the folded edges add to the panel's size, mm
    double extraY = 0;
    // Taken when the price list has no positive price for the sheet.
    Money defaultPrice;
};

// The allowance is the sheet size from the formulas less the panel size held in LPANN and HPANN,
// so it can be added to panels of other sizes. With LPANN 1000, HPANN 2000, one piece and a sheet
// of 2060 by 1040, the allowances are 60 and 40.
void TakeAllowances(COffer& offer, const CQuotaLamiera& part, Skin& skin)
{
    const double length = offer.GetFormulaVariable("LPANN");
    const double height = offer.GetFormulaVariable("HPANN");
    const double pieces = part.Dimension(part_dim::Pieces);
    skin.extraX = part.llam - std::max(height, SafeDivide(length, pieces));
    skin.extraY = part.hlam - std::min(length, SafeDivide(height, pieces));
}

// Reads the rates and skins that hold for the whole unit once, then works through one module per
// call. It keeps references to the offer and its casing state, so the offer must outlive it.
class PanelCosts {
public:
    explicit PanelCosts(COffer& offer)
        : m_offer(offer), m_state(offer.Casing()), m_pricePerArea(GetPrezzoPannelloMq(offer)),
          m_weightPerArea(GetPesoPannelloMq(offer))
    {
        const double folds = offer.GetSpessPannPos();
        // These allowances are the fallback: both skins keep them when the formulas fail, and so
        // does a skin that has no row among the loaded parts.
        m_outer = {ResolveThickness(offer, sheet_code::OuterSkin), folds, folds,
                   m_state.Component(kOuterSkinComponent).prezzo};
        const double innerThickness = ResolveThickness(offer, sheet_code::InnerSkin);
        // Less than the outer allowance by both thicknesses: with 50 of folds and skins of 0.6 and
        // 0.5 mm, the inner skin gets 48.9.
        const double innerFolds = folds - innerThickness - m_outer.thickness;
        m_inner = {innerThickness, innerFolds, innerFolds, m_state.Component(kInnerSkinComponent).prezzo};

        std::vector<CQuotaLamiera> skins = LoadQuoteLamiera(offer, part_family::PanelSkins, GetCodicePannello(offer));
        if (CalcolaQuoteLamiera(offer, skins) == COffer::kFormulaError)
            return;
        // The order of the rows decides: the first is the outer skin, the second the inner one.
        if (!skins.empty())
            TakeAllowances(offer, skins[0], m_outer);
        if (skins.size() > 1)
            TakeAllowances(offer, skins[1], m_inner);
    }

    // The module's shares and gasket lengths start from nothing, so it can be generated again
    // without counting twice. Empty places are passed over and add no time, gasket, material or
    // screws.
    void AddModule(int moduleIndex)
    {
        infoPannelliSezione& module = m_state.m_moduli[moduleIndex];
        module.panelShare = {};
        module.mlGuarnPannelli = module.mlGuarnPorte = module.mlGuarnPorte2 = 0;
        double area = 0;
        int count = 0;
        for (int wallIndex = 0; wallIndex < std::ssize(module.pareti); ++wallIndex) {
            // Must come before the wall's panels are priced, because AddMaterials writes a price
            // only into rows that are already in the panel list.
            area += AddPannelliParete(m_state, moduleIndex, wallIndex);
            for (svilPann& panel : module.pareti[wallIndex].pannelli) {
                if (panel.bEmpty)
                    continue;
                ++count;
                AddTimes(module, panel);
                AddGaskets(module, panel);
                AddMaterials(module.panelShare.voci, panel);
            }
        }
        SumShares(module);
        ListPanels(module, area);
        ListScrews(module, count);
    }

private:
    static const catalogue::Insulation* InsulationOf(const svilPann& panel)
    {
        return catalogue::FindInsulationOfKind(panel.Isolamento, WholePart(panel.spessore));
    }

    // Each code is booked once per panel with the longer side of its opening: 900 for a panel of
    // 600 by 900. A panel can collect up to five codes.
    void AddTimes(infoPannelliSezione& module, const svilPann& panel)
    {
        const auto add = [&](const QString& code) {
            pricing::CalcolaTempoCodice(m_offer, code, std::max(panel.lucex, panel.lucey), 1, &module.panelShare.tempi);
        };
        // A panel without a code of its own goes by the code of the unit's panel component.
        add(GetCodiceGenerazione(panel.codice.isEmpty() ? m_state.Component(component::Panels).codice : panel.codice));
        if (panel.bDoor != door_kind::None)
            add("GENPORTA");
        if (panel.tipopannello == panel_kind::Plain || panel.tipopannello == panel_kind::PressureZone)
            add(panel.tipopannello == panel_kind::Plain ? "GENPANNBP" : "GENPANNAP");
        add(module.GasketCode());
        if (const catalogue::Insulation* insulation = InsulationOf(panel))
            add(insulation->priceCode);
    }

    // Metres from the cut sizes in mm: 600 by 900 gives 3 m. A fixed panel adds them to the panel
    // gasket, a door to both the door and the panel gasket, and a removable door to the two door
    // gaskets but not to the panel one.
    static void AddGaskets(infoPannelliSezione& module, const svilPann& panel)
    {
        const double perimeter = 2 * (panel.x + panel.y) / 1000;
        if (panel.bDoor != door_kind::None)
            module.mlGuarnPorte += perimeter;
        (panel.bDoor == door_kind::Removable ? module.mlGuarnPorte2 : module.mlGuarnPannelli) += perimeter;
    }

    /// The skin's kilograms without waste; `layers` gets them with it.
    double AddSkin(std::vector<infoEl>& layers, const svilPann& panel, const Skin& skin, int material, double own) const
    {
        const double thickness = own > 0 ? own : skin.thickness;
        // Without a thickness or a matching sheet the skin gets no layer, and so neither weight
        // nor cost.
        const catalogue::SheetMetal* sheet = thickness > 0 ? FindSheet(m_offer, material, thickness) : nullptr;
        if (!sheet)
            return 0;
        // The sheet's weight is per square metre. A panel of 1000 by 500 with allowances of 50
        // needs 0.5775 m², so at 8 kg/m² it weighs 4.62 kg; with 10 percent waste 5.082 kg are
        // charged, while 4.62 is returned.
        const double weight = sheet->weight * (panel.x + skin.extraX) * (panel.y + skin.extraY) / 1e6;
        const CPrezziAccessor* article = CPrezzi::Seek(sheet->code);
        layers.push_back({.tipo = material,
                          .dimensione = thickness,
                          .quantita = weight * (1 + sheet->wastePercent / 100.0),
                          .prezzo = article && article->price > Money() ? article->price : skin.defaultPrice,
                          .codice = sheet->code});
        return weight;
    }

    // The core fills what the two skins leave of the wall. With a 50 mm wall and two skins of 0.5
    // mm it is 49 mm thick, and 2 mm come off each side of the panel, so 1000 by 500 becomes 998
    // by 498.
    double AddInsulation(std::vector<infoEl>& layers, const svilPann& panel, double wallThickness) const
    {
        const auto skin = [](double own, const Skin& ofUnit) { return own > 0 ? own : ofUnit.thickness; };
        const double skins = skin(panel.spessoreLamInterno, m_inner) + skin(panel.spessoreLamEsterno, m_outer);
        const double thickness = wallThickness - skins;
        // The skins fold round the insulation's edges, whether their thickness is the panel's own or the unit's.
        const double edges = 2 * skins;
        const double area = (panel.x - edges) * (panel.y - edges) / 1e6;
        const double weight = pricing::CalcolaPesoIsolante(panel.Isolamento, thickness, area);

        const catalogue::Insulation* insulation = InsulationOf(panel);
        const CPrezziAccessor* article = insulation ? CPrezzi::Seek(insulation->priceCode) : nullptr;
        // Polyurethane is charged by its weight, other insulation by its area. Without a price
        // article the layer is still listed, at no price and with an empty code.
        layers.push_back({.tipo = item_kind::FirstInsulation + panel.Isolamento,
                          .dimensione = thickness,
                          .quantita = panel.Isolamento == catalogue::Insulation::Polyurethane ? weight : area,
                          .prezzo = article ? article->price : Money(),
                          .codice = article ? article->code : QString()});
        return weight;
    }

    // Weighs and prices one panel layer by layer, unless the unit has a rate per area. The weight
    // rate and the price rate are checked separately, so a panel can be weighed by its area and
    // still be priced by its layers.
    void AddMaterials(std::vector<infoEl>& items, svilPann& panel)
    {
        const catalogue::Panel* type = catalogue::FindPanel(WholePart(panel.spessore));
        // `spessore` only names the catalogue type; the real thickness comes from there, or from
        // the unit when the type is not found.
        const double wallThickness = type ? type->thickness : m_offer.build.wallThickness;
        const double area = panel.x * panel.y / 1e6;

        std::vector<infoEl> layers;
        panel.pesoInterno = AddSkin(layers, panel, m_inner, panel.matInterno, panel.spessoreLamInterno);
        panel.pesoEsterno = AddSkin(layers, panel, m_outer, panel.matEsterno, panel.spessoreLamEsterno);
        panel.pesoIsolante = AddInsulation(layers, panel, wallThickness);
        panel.pesoMq = 0;
        // The skins and insulation have to be worked out first even so, since those calls also
        // fill the layers that carry the cost.
        if (m_weightPerArea != kNotByArea) {
            panel.pesoInterno = panel.pesoEsterno = panel.pesoIsolante = 0;
            panel.pesoMq = area * m_weightPerArea;
        }
        // One layer for the whole panel replaces the three, so the sheets and insulation are not
        // charged on top of the rate.
        if (m_pricePerArea != kNotByArea)
            layers = {{GetTipoComponente(), wallThickness, area, Money::FromDouble(m_pricePerArea)}};

        Money price;
        for (const infoEl& layer : layers) {
            AddInfoEl(layer, items);
            price += layer.prezzo * layer.quantita;
        }
        // The price is that of a single panel. Rows that differ only in their machinings all
        // match, and get the same price.
        for (PannelliDim& row : m_state.m_pannelli)
            if (row.IsStessoPannello(panel))
                row.prezzo = price;
    }

    void ListPanels(infoPannelliSezione& module, double area) const
    {
        if (!IsPannelliInDistinta())
            return;
        // Starts as a copy of the unit's component, which brings its code and price; only the
        // texts, unit, quantities and amount are the module's own.
        infoCompStrut& row = module.strutturaVal.at(component::Panels) = m_state.Component(component::Panels);
        row.nome = row.descrizione = UiText(kPanels);
        row.unita = QStringLiteral("MQ");
        row.quantita = row.misura = area;
        row.importo = ConvertCurrency(row.prezzo, area);
    }

    static void ListScrews(infoPannelliSezione& module, int panelCount)
    {
        const QString code = GetCodiceViti();
        const CPrezziAccessor* screw = CPrezzi::Seek(code);
        // Without a positive price the module's screw row is left as it stands.
        if (!screw || screw->price <= Money())
            return;
        // Twelve panels that are not empty give 120 screws.
        const double count = panelCount * kScrewsPerPanel;
        // Known by their price code, as the other components by theirs, and by the stores' code where they have one.
        module.strutturaVal.at(component::PanelScrews) = {
            .codice = code,
            .codice2 = screw->articleCode,
            .nome = screw->articleCode,
            .unita = QStringLiteral("NR"),
            .descrizione = screw->descriptionId != TextId{} ? UiText(screw->descriptionId) : screw->description,
            .prezzo = screw->price,
            .idRiepilogo = screw->category,
            .quantita = count,
            .importo = screw->price * count};
    }

    COffer& m_offer;
    CasingState& m_state;
    double m_pricePerArea;
    double m_weightPerArea;
    Skin m_inner;
    Skin m_outer;
};

// Drops the wall's letter, so "12C" gives 12. The label must not be empty.
int ModuleNumberOf(const panelFace& face)
{
    return WholePart(LeadingNumber(face.etichetta.chopped(1)));
}

// `number` counts from 1, the modules in the ids from 0. The quantity falls by the ids removed: a
// row with ids 3, 1002 and 1105 loses two of its three panels when module 2 is taken off.
void TakeModuleOffList(CSortingPannelliArray& list, int number)
{
    for (PannelliDim& row : list) {
        std::erase_if(row.facce, [&](const panelFace& face) { return ModuleNumberOf(face) == number; });
        row.quantita -=
            int(std::erase_if(row.idPannelli, [&](int id) { return PanelPlace::FromId(id).module + 1 == number; }));
    }
    // SummariseCodes reads the first face of every row, so a row without faces must not stay.
    std::erase_if(list, [](const PannelliDim& row) { return row.facce.empty(); });
}

double AreaOf(const PannelliDim& row)
{
    return row.quantita * row.x * row.y / 1e6;
}

// Sums up the whole panel list, also after a single module was generated, because the other
// modules' rows are still in it.
void SummariseCodes(COffer& offer)
{
    CasingState& state = offer.Casing();
    const auto hundredths = [&](double own, int skin) {
        // Hundredths of a millimetre, so 0.6 shows as 060 in the label. Rounding comes first
        // because a product such as 100 * 0.57 can fall just below the whole number.
        return WholePart(RoundDecimals(100 * (own > 0 ? own : ResolveThickness(offer, skin)), 0));
    };
    // The summary also holds rows of other kinds, and those have to survive.
    std::erase_if(state.m_riepilogoCodici, [](const ProfiliDim& row) { return row.tipo == summary_kind::Panel; });
    for (const PannelliDim& row : state.m_pannelli) {
        const QString label =
            Format("%s-%.3d-%.3d", row.codice, hundredths(row.spessoreLamEsterno, sheet_code::OuterSkin),
                   hundredths(row.spessoreLamInterno, sheet_code::InnerSkin));
        ProfiliDim& line = SummaryRow(state.m_riepilogoCodici, summary_kind::Panel, label);
        // A quantity of zero marks a new line. The first panel row with this label gives it the
        // price and the wall, counted from 0: face "2E" gives 4. Later rows add only their number
        // and area.
        if (line.quantita == 0) {
            line.valore = row.facce.front().etichetta.back().unicode() - u'A';
            line.prezzo = row.prezzo;
        }
        line.quantita += row.quantita;
        line.lunghezza += AreaOf(row);
    }
}

/// Each module gets the area of its own panels, also of those whose row it shares with another module.
void SummariseModules(CasingState& state)
{
    state.m_riepilogoModuli.clear();
    for (int index = 0; index < std::ssize(state.m_moduli); ++index) {
        // A fresh set of lines for each module keeps equal codes of different modules apart.
        std::vector<ProfiliDim> lines;
        for (const PannelliDim& row : state.m_pannelli) {
            for (const panelFace& face : row.facce) {
                if (ModuleNumberOf(face) != index + 1)
                    continue;
                ProfiliDim& line = SummaryRow(lines, summary_kind::Panel, row.codice);
                // Adds square metres, for this face only: a row of 1000 by 500 with three panels
                // on module 1 and two on module 2 gives them 1.5 and 1.
                line.lunghezza += face.quantita * row.x * row.y / 1e6;
                line.quantita = 1;
                line.valore = index;
            }
        }
        std::ranges::copy(lines, std::back_inserter(state.m_riepilogoModuli));
    }
}

// The display list is built first, and the names of the faces are then asked for from the state
// that holds it.
void NamePanels(CasingState& state)
{
    CreaListaPannelliVista(state);
    for (PannelliDim& row : state.m_pannelli)
        for (panelFace& face : row.facce)
            face.testo = GetNomeSviluppo(state, row, face.etichetta, 1);
    if (!state.nameEveryPanel)
        return;
    // One count from 1 runs through all modules, walls and places; empty places use up a number
    // too.
    int number = 0;
    for (infoPannelliSezione& module : state.m_moduli)
        for (infoPareteSezione& face : module.pareti)
            for (svilPann& panel : face.pannelli)
                panel.nome = GetNomePannello(++number);
}

} // namespace

// With no module selected the panel list is rebuilt from nothing; otherwise only the selected
// module's panels leave it before being added again, which keeps them from counting twice. The
// summaries and names come last because they read the finished list, prices included.
void GeneraPannelli(COffer& offer)
{
    CasingState& state = offer.Casing();
    PanelCosts costs(offer);
    if (state.m_moduloSel == kNoneSelected)
        state.m_pannelli.clear();
    else
        TakeModuleOffList(state.m_pannelli, state.m_moduloSel);
    for (const int index : ModulesInScope(offer))
        costs.AddModule(index);

    SummariseCodes(offer);
    SummariseModules(state);
    NamePanels(state);
}

} // namespace casing
