/*
 * Prices the panels of a casing, two sheet skins and the insulation between them, and writes the
 * cost breakdown of the unit's structure into a report grid. CostoPannello prices one panel;
 * CalcolaCostoPannelli sums it over the panel list and collects area and labour times, while the
 * long breakdown calls it to split a panel row of the code summary into its parts. Pricing reads
 * materials, panel and insulation from the unit itself, so these are overwritten for a while and a
 * guard puts them back. Both breakdowns take labels and units from one rule table and advance the
 * row before writing, so the caller passes the row above the first free one.
 */
#include "production/panel/structure_cost_detail.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "formats/pages/grid_document.h"
#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/panel.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/structure_items.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/price_run.h"
#include "model/pricing/production_times.h"
#include "model/pricing/sheet_prices.h"
#include "model/pricing/structure_prices.h"

#include <QScopedValueRollback>
#include <QVariant>

#include <algorithm>

namespace panel {
namespace {

using catalogue::Insulation;

constexpr TextId kCannotCalculate{61000};
constexpr TextId kSheetCost{720110};
constexpr TextId kInsulation{720100};
constexpr int kInsulationPriceCode = 2; ///< the insulation's value that names its price

/// The report's columns.
namespace col {
inline constexpr int Label = 3;
inline constexpr int Sheet = 5;
inline constexpr int Amount = 18;
inline constexpr int PricePerArea = 21;
inline constexpr int ShortHeading = 22;
inline constexpr int UnitPrice = 25;
inline constexpr int ShortPrice = 28;
inline constexpr int Weight = 30;
inline constexpr int Heading = 32;
inline constexpr int Code = 33;
inline constexpr int InsulationText = 36;
} // namespace col

// A text looked up by id, with the wording to show when the lookup gives nothing usable.
struct FixedText {
    TextId id;
    const char* fallback;
};

constexpr FixedText kPerKg{TextId{720000}, "Prezzo/Kg"};
constexpr FixedText kPerPiece{TextId{720010}, "Prezzo unitario"};
constexpr FixedText kPerMetre{TextId{720020}, "Prezzo al metro"};
constexpr FixedText kPerArea{TextId{720030}, "Prezzo mq"};

/// How each kind of the code summary is labelled and counted.
struct KindRule {
    int kind;
    FixedText label;
    // Selects the summary field that is the quantity: the scaled length for Metres, the piece
    // count for Count, and the length field as it stands, already in m², for Area.
    enum Measure { Metres, Count, Area } measure;
    TextId shortLabel; ///< of the shorter breakdown
    TextId shortHeading;
    double scale = 1; ///< of the summary's length to the quantity shown: profiles are summed in mm, gaskets in m
};

constexpr TextId kOmegaJoints{70350};
// In the order in which the shorter breakdown tests them.
constexpr KindRule kKinds[] = {
    {summary_kind::FrameProfile,
     {TextId{720040}, "Totale costo profili (V1) m."},
     KindRule::Metres,
     TextId{70330},
     TextId{70410},
     1000},
    {summary_kind::Omega,
     {TextId{720050}, "Profili omega (V1) m."},
     KindRule::Metres,
     TextId{70340},
     TextId{70410},
     1000},
    {7, {TextId{720090}, "Giunti omega"}, KindRule::Count, kOmegaJoints, TextId{70430}},
    {summary_kind::Gasket, {TextId{720080}, "Guarnizione per profili"}, KindRule::Metres, TextId{70360}, TextId{70420}},
    {summary_kind::Corner, {TextId{720060}, "Angolari"}, KindRule::Count, TextId{70370}, TextId{70430}},
    {summary_kind::Panel, {TextId{720070}, "Pannelli (V1)"}, KindRule::Area, TextId{70380}, TextId{70440}},
};
// The same value as the literal in the table's joint entry; the two must stay equal, since the
// breakdowns use this one to drop joint rows without a code.
constexpr int kOmegaJoint = 7;
constexpr int kLastKind = 12;

// Kinds above kLastKind share the omega rule, so 13 is labelled and measured as an omega profile
// although the row keeps its own kind. A kind up to 12 that is not in the table gives null, and
// the breakdowns then leave the row out.
const KindRule* RuleOf(int kind)
{
    if (kind > kLastKind)
        kind = summary_kind::Omega;
    const auto rule = std::ranges::find(kKinds, kind, &KindRule::kind);
    return rule == std::end(kKinds) ? nullptr : &*rule;
}

// The fallback goes in first and survives when the lookup fails, because GetTestoStruttura leaves
// its argument alone in that case.
QString TextOf(const FixedText& text)
{
    QString wording = QString::fromUtf8(text.fallback);
    GetTestoStruttura(text.id, wording);
    return wording;
}

// Without a grid nothing is written, yet the callers still advance the row, so the same run can
// serve just to count rows or to build the list.
void Put(DetailGrid& out, int column, const QString& text)
{
    if (out.grid)
        out.grid->SetText(out.row, column, text);
}

/// The unit's make-up, put back when the guard goes.
class MakeUpGuard {
public:
    // Takes the values at construction and restores them on every way out, early returns included.
    // Guards nest: an inner one gives back what the outer scope had set. The offer must outlive
    // the guard.
    explicit MakeUpGuard(COffer& offer)
        : m_outer(offer.unit.MatEsterno), m_inner(offer.unit.MatInterno), m_panel(offer.unit.SpessorePannelli),
          m_outerSheet(offer.unit.SpessViteria), m_innerSheet(offer.unit.SpessViteriaInt),
          m_insulation(offer.build.insulationKind)
    {
    }

private:
    QScopedValueRollback<int> m_outer;
    QScopedValueRollback<int> m_inner;
    QScopedValueRollback<int> m_panel;
    QScopedValueRollback<int> m_outerSheet;
    QScopedValueRollback<int> m_innerSheet;
    QScopedValueRollback<int> m_insulation;
};

// Overwrites the unit's make-up with the panel's own, so a MakeUpGuard must already be held by the
// caller.
void TakeMakeUp(COffer& offer, const PannelliDim& panel)
{
    offer.unit.MatEsterno = casing::ResolveMaterial(offer, panel.matEsterno);
    offer.unit.MatInterno = casing::ResolveMaterial(offer, panel.matInterno);
    offer.unit.SpessorePannelli = WholePart(panel.spessore);
    offer.build.insulationKind = panel.Isolamento;
}

// A panel without a thickness of its own (0) passes the code of the skin instead, which is
// resolved from the offer.
double SkinThickness(const COffer& offer, double own, int skin)
{
    return casing::ResolveThickness(offer, own == 0 ? skin : own);
}

/// The skin of `area` m² of flat sheet; false, after a warning, for a sheet not in stock.
bool PriceSkin(const COffer& offer, SkinCost& skin)
{
    const std::optional<pricing::PricedSheet> sheet = pricing::GetDatoLamiera(offer, skin.material, skin.thickness);
    if (!sheet)
        return false;
    skin.pricePerKg = sheet->price;
    // The weight includes the loss factor, so the skin is charged for the sheet consumed and not
    // just for its net area.
    skin.weight = sheet->weight * skin.area * sheet->LossFactor();
    skin.amount = ConvertCurrency(sheet->price, skin.weight);
    return true;
}

// Total m² of all pieces of the panel, from sides in mm with the allowance added. One panel of
// 1000 x 2000 with -50 on both sides gives 950 * 1950 / 1e6 = 1.8525. Each side stops at 0,
// otherwise two negative sides would multiply to a positive area.
double FlatArea(const PannelliDim& panel, pricing::SkinAllowance added)
{
    return std::max(panel.x + added.length, 0.0) * std::max(panel.y + added.height, 0.0) * panel.quantita / 1e6;
}

/// The panel code of the summary, "outer-inner-panel-insulation-ooo-iii", as a panel's make-up.
struct SummaryPanelCode {
    bool valid = false;
    int outer = 0;
    int inner = 0;
    int panel = 0;
    int insulation = 0;
    int outerHundredths = 0;
    int innerHundredths = 0;

    explicit SummaryPanelCode(const QString& code)
    {
        // The make-up is read from the front and the thicknesses from the back, so extra fields
        // between them do no harm. "1-2-50-3-060-080" gives outer 1, inner 2, panel 50, insulation
        // 3 and thicknesses 60 and 80, that is 0.60 and 0.80 mm.
        const QStringList parts = code.split('-');
        if (parts.size() < 6)
            return;
        bool ok = true;
        // One field that is not a whole number is enough to leave the code invalid; the fields
        // already read keep their values, so valid must be tested first.
        const auto number = [&](int index) {
            bool one = false;
            const int value = parts[index].toInt(&one);
            ok = ok && one;
            return value;
        };
        outer = number(0);
        inner = number(1);
        panel = number(2);
        insulation = number(3);
        outerHundredths = number(parts.size() - 2);
        innerHundredths = number(parts.size() - 1);
        valid = ok;
    }
};

int Hundredths(const COffer& offer, double own, int skin)
{
    // Rounded before the conversion to int, because a product such as 100 * 0.29 comes out just
    // under 29 in floating point.
    return WholePart(RoundDecimals(100 * SkinThickness(offer, own, skin), 0));
}

// Rebuilds the summary's code for each panel, its own code plus both thicknesses padded to three
// digits (0.6 mm becomes "060"), and returns the first that matches, or null. The pointer leads
// into the offer's panel list and holds only while that list is unchanged.
const PannelliDim* FindPanelOfCode(const COffer& offer, const QString& code)
{
    for (const PannelliDim& panel : offer.Casing().m_pannelli)
        if (Format("%s-%.3d-%.3d", panel.codice, Hundredths(offer, panel.spessoreLamEsterno, sheet_code::OuterSkin),
                   Hundredths(offer, panel.spessoreLamInterno, sheet_code::InnerSkin)) == code)
            return &panel;
    return nullptr;
}

// A price on the row itself wins over the article's; a row with neither is priced at zero.
Money UnitPriceOf(const ProfiliDim& row)
{
    if (!row.prezzo.IsZero())
        return row.prezzo;
    const CPrezziAccessor* article = CPrezzi::Seek(row.codice);
    return article ? article->price : Money();
}

/// The quantity of a summary row in the unit that its label counts: metres, pieces or m².
double MeasureOf(const ProfiliDim& row, const KindRule& rule)
{
    switch (rule.measure) {
    case KindRule::Metres: return row.lunghezza / rule.scale;
    case KindRule::Count: return row.quantita;
    case KindRule::Area: return row.lunghezza;
    }
    return 0;
}

// Adds the price per m² to the row already begun, then three rows below it: outer skin, inner
// skin, insulation. When the code cannot be read, no panel has it or its cost fails, no row is
// added and out.row stays put.
void WritePanelParts(COffer& offer, DetailGrid& out, const ProfiliDim& row)
{
    const SummaryPanelCode code(row.codice);
    const double perArea = casing::GetPrezzoPannelloMq(offer, row.codice);
    if (perArea > 0)
        Put(out, col::PricePerArea, Format("%.2f %s/mq", perArea, offer.GetSiglaValutaPrezzi()));
    if (!code.valid)
        return;
    // The make-up of the code has to be in place before the search, since the skin thicknesses
    // compared there are resolved from the offer.
    const MakeUpGuard guard(offer);
    offer.unit.MatEsterno = code.outer;
    offer.unit.MatInterno = code.inner;
    offer.unit.SpessorePannelli = code.panel;
    offer.build.insulationKind = code.insulation;
    const PannelliDim* panel = FindPanelOfCode(offer, row.codice);
    if (!panel)
        return;
    const std::optional<PanelCostDetail> cost = CostoPannello(offer, *panel);
    if (!cost)
        return;
    const QString sheetText = TextOf({kSheetCost, "Costo lamiere (V1) - (V2) mm (V3)"});
    for (const SkinCost* skin : {&cost->outer, &cost->inner}) {
        // The text is copied for each skin because the placeholders are replaced in place.
        ++out.row;
        QString text = sheetText;
        ReplacePlaceholder("(V1)", text, pricing::GetDescrizioneLamiera(offer, skin->material, skin->thickness));
        ReplacePlaceholder("(V2)", text, Format("%.2f", skin->thickness));
        ReplacePlaceholder("(V3)", text, Format("%.2f mq", skin->area));
        Put(out, col::Sheet, text);
        Put(out, col::Amount, FormatPrezzo(offer, skin->amount));
        Put(out, col::UnitPrice, FormatPrezzo(offer, skin->pricePerKg));
        Put(out, col::Heading, TextOf(kPerKg));
        Put(out, col::Weight, Format("%.2f Kg", skin->weight));
    }
    ++out.row;
    Put(out, col::InsulationText,
        Format("%s %.0f mm %.2f mq", cost->insulationLabel, cost->insulationThickness, cost->insulationArea));
    Put(out, col::Amount, FormatPrezzo(offer, cost->insulationAmount));
    Put(out, col::UnitPrice, FormatPrezzo(offer, cost->insulationPrice));
}

} // namespace

// An empty wording or a single space counts as missing: the result is false and text keeps what
// the caller put there.
bool GetTestoStruttura(TextId id, QString& text)
{
    const QString wording = UiText(id);
    if (wording.isEmpty() || wording == QLatin1String(" "))
        return false;
    text = wording;
    return true;
}

QString FormatPrezzo(const COffer& offer, Money amount)
{
    return Format("%s %s", offer.GetSiglaValutaPrezzi(), FormatCurrency(amount));
}

std::vector<ProfiliDim> DettaglioCostiStruttura(COffer& offer, DetailGrid& out)
{
    std::vector<ProfiliDim> list;
    const MakeUpGuard guard(offer);
    for (const ProfiliDim& row : offer.Casing().m_riepilogoCodici) {
        const KindRule* rule = RuleOf(row.tipo);
        // Joint rows without a code appear neither in the grid nor in the returned list.
        if (!rule || (row.tipo == kOmegaJoint && row.codice.isEmpty()))
            continue;
        QString label = TextOf(rule->label);
        ReplacePlaceholder("(V1)", label, rule->measure == KindRule::Area ? row.codice.left(7) : row.codice);
        label = Format("%s %s", label, row.codice);
        const double measure = MeasureOf(row, *rule);
        const Money price = UnitPriceOf(row);
        const Money amount = ConvertCurrency(price, measure);
        // The returned row carries the finished label in codice, not the article code, and
        // lunghezza stays in the summary's unit while costo is worked out from the converted
        // measure.
        list.push_back({.lunghezza = row.lunghezza,
                        .quantita = row.quantita,
                        .tipo = row.tipo,
                        .codice = label,
                        .prezzo = price,
                        .costo = amount});

        ++out.row;
        switch (rule->measure) {
        case KindRule::Count: Put(out, col::Label, Format("%s  N° %s ", label, QString::number(measure))); break;
        case KindRule::Metres:
            Put(out, col::Label,
                row.tipo == summary_kind::Gasket ? Format("%s  %s m", label, Format("%.2f", measure))
                                                 : Format("%s %.2f", label, measure));
            break;
        case KindRule::Area: Put(out, col::Label, Format("%s mq %.2f", label, measure)); break;
        }
        Put(out, col::Amount, FormatPrezzo(offer, amount));
        // The amount must be written before this point and the unit price skipped after it: the
        // panel parts move out.row on, so a later write would land on the insulation's row.
        if (rule->measure == KindRule::Area) {
            WritePanelParts(offer, out, row);
            continue;
        }
        Put(out, col::UnitPrice, FormatPrezzo(offer, price));
        Put(out, col::Heading,
            TextOf(row.tipo == summary_kind::Gasket || rule->measure == KindRule::Metres ? kPerMetre : kPerPiece));
    }
    return list;
}

// Walks the whole summary once per rule, so rows come out grouped by kind in table order rather
// than in summary order.
void DettaglioProfili(COffer& offer, DetailGrid& out)
{
    for (const KindRule& rule : kKinds)
        for (const ProfiliDim& row : offer.Casing().m_riepilogoCodici) {
            // Compared by address after the mapping, so kinds above the last one are listed with
            // the omega profiles.
            const KindRule* own = RuleOf(row.tipo);
            if (own != &rule || (row.tipo == kOmegaJoint && row.codice.isEmpty()))
                continue;
            QString label = UiText(rule.shortLabel);
            ReplacePlaceholder("(V1)", label, row.codice.isEmpty() ? TextOf(rule.label) : row.codice);
            const double measure = MeasureOf(row, rule);
            const Money price = UnitPriceOf(row);
            ++out.row;
            Put(out, col::Label, Format("%s %.2f", label, measure));
            Put(out, col::Amount, FormatPrezzo(offer, ConvertCurrency(price, measure)));
            Put(out, col::ShortHeading, UiText(rule.shortHeading));
            Put(out, col::ShortPrice, FormatPrezzo(offer, price));
            Put(out, col::Code, row.codice);
        }
}

// Empty when a skin's sheet or the insulation's article has no price, after a warning. The unit's
// make-up is the same after the call as before it.
std::optional<PanelCostDetail> CostoPannello(COffer& offer, const PannelliDim& panel)
{
    const MakeUpGuard guard(offer);
    // Must come before the lookups below, which read thickness, materials and allowances from the
    // unit.
    TakeMakeUp(offer, panel);
    const catalogue::Panel* known = catalogue::FindPanel(offer.unit.SpessorePannelli);
    const catalogue::Panel type = known ? *known : catalogue::Panel{};

    PanelCostDetail cost;
    cost.inner = {.material = offer.unit.MatInterno,
                  .thickness = SkinThickness(offer, panel.spessoreLamInterno, sheet_code::InnerSkin)};
    cost.outer = {.material = offer.unit.MatEsterno,
                  .thickness = SkinThickness(offer, panel.spessoreLamEsterno, sheet_code::OuterSkin)};
    // The flat sheets are the panel less what the formula parts of its code take off, or folded over the wall.
    const pricing::SkinAllowances allowances = pricing::GetSkinAllowances(offer);
    // Used for the inner skin when the allowances do not come from parts: a position thickness of
    // 50 with skins of 0.6 and 0.8 adds 48.6 mm to both sides.
    const double fold = offer.GetSpessPannPos() - cost.inner.thickness - cost.outer.thickness;
    cost.outer.area = FlatArea(panel, allowances.outer);
    cost.inner.area = FlatArea(panel, allowances.fromParts ? allowances.inner : pricing::SkinAllowance{fold, fold});
    // The outer skin is tried first and its failure ends the test, so the user gets a single
    // warning.
    if (!PriceSkin(offer, cost.outer) || !PriceSkin(offer, cost.inner))
        return std::nullopt;

    // The insulation is priced as the unit's price prices it, by its article: a kg of foam, a m² of wool.
    const Insulation* insulation = catalogue::FindInsulationOfKind(panel.Isolamento, type.id, type.thickness);
    // An insulation not in the catalogue is looked up in the price list under its bare kind
    // number.
    const QString code =
        insulation
            ? offer.GetDatoIsolanteSpessore(panel.Isolamento, type.id, type.thickness, kInsulationPriceCode).toString()
            : QString::number(panel.Isolamento);
    const CPrezziAccessor* article = CPrezzi::Find(code);
    if (!article) {
        ShowWarning(UiText(kCannotCalculate) + ": " + code);
        return std::nullopt;
    }
    const double skins = cost.inner.thickness + cost.outer.thickness;
    cost.insulationLabel = TextOf({kInsulation, "Isolamento (V1)"});
    ReplacePlaceholder("(V1)", cost.insulationLabel, insulation ? UiText(insulation->nameText) : code);
    // The insulation fills what the skins leave: a 50 mm panel with skins totalling 1.4 mm holds
    // 48.6 mm. Its sides lose twice that total, so 1000 x 2000 becomes 997.2 x 1997.2, about 1.99
    // m².
    cost.insulationThickness = type.thickness - skins;
    cost.insulationArea = FlatArea(panel, {-2 * skins, -2 * skins});
    cost.insulationWeight =
        pricing::CalcolaPesoIsolante(panel.Isolamento, cost.insulationThickness, cost.insulationArea, type.id);
    cost.insulationPrice = article->price;
    cost.insulationAmount =
        article->price * (panel.Isolamento == Insulation::Polyurethane ? cost.insulationWeight : cost.insulationArea);
    cost.total = cost.outer.amount + cost.inner.amount + cost.insulationAmount;
    return cost;
}

// Returns -1 units as soon as one panel cannot be priced, so the result must be tested before it
// is added to anything. Area and times are then filled only up to that panel.
Money CalcolaCostoPannelli(COffer& offer)
{
    auto& run = offer.UnitState<PriceRun>();
    const QString& panelCode = offer.UnitState<pricing::StructurePrices>().panelCode;
    PhaseTimes& times = run.m_tempiStruttura[component::Panels];
    // Cleared first, since both are accumulated panel by panel and a second run would otherwise
    // add to the first.
    run.m_areaPannelli = 0;
    times = {};

    CasingState& state = offer.Casing();
    Money total;
    for (int index = 0; index < std::ssize(state.m_pannelli); ++index) {
        const PannelliDim& panel = state.m_pannelli[index];
        if (panel.quantita <= 0)
            continue;
        // Marks the panel being priced for the length of this pass; the earlier index returns even
        // when the function leaves early.
        const QScopedValueRollback current(state.context.m_ctxPannello, index);
        const std::optional<PanelCostDetail> cost = CostoPannello(offer, panel);
        if (!cost)
            return Money::FromUnits(-1);
        total += cost->total;
        run.m_areaPannelli += FlatArea(panel, {});

        // Taken from the panel and not from the unit, whose thickness CostoPannello has already
        // put back.
        const catalogue::Panel* type = catalogue::FindPanel(WholePart(panel.spessore));
        const double size = std::max(panel.lucex, panel.lucey);
        // The structure's panel code is used for the labour time only if the panel type asks for
        // it and the code is set; otherwise the general one applies.
        const bool ownTime = type && type->ownLabourCode && !panelCode.isEmpty();
        pricing::CalcolaTempoCodice(offer, ownTime ? panelCode : QStringLiteral("GENPANN"), size, panel.quantita,
                                    &times);
        // A door's time comes on top of the panel's own and does not replace it.
        if (panel.bDoor > 0)
            pricing::CalcolaTempoCodice(offer, QStringLiteral("GENPORTA"), size, panel.quantita, &times);
    }
    return total;
}

} // namespace panel
