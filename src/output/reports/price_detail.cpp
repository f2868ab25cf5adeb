// The price detail: its header, the sections, and the way from the costs to the price.

#include "output/reports/price_detail.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/units.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/offer_currency.h"
#include "model/pricing/price_run.h"
#include "model/ratings/energy_class.h"
#include "model/sections/base_sect.h"
#include "output/reports/structure_detail.h"

#include <QScopedValueRollback>

namespace {

namespace txt {
constexpr TextId Title{65000};
constexpr TextId Customer{65010};
constexpr TextId AirFlow{65020};
constexpr TextId Reference{65030};
constexpr TextId SectionsSheetMetal{26085};
constexpr TextId PanelArea{27420};
constexpr TextId Screws{27425};
constexpr TextId Structure{27370};
constexpr TextId Sections{27380};
constexpr TextId Packing{27410};
constexpr TextId Transport{103420};
constexpr TextId UnitParts{27381};
constexpr TextId ModuleParts{27382};
constexpr TextId BoughtParts{27383};
constexpr TextId Labour{367030};
constexpr TextId SecondLabour{27412};
constexpr TextId Cost{27386};
constexpr TextId Multipliers{27387};
constexpr TextId BeforeMargin{27385};
constexpr TextId ListPrice{27390};
constexpr TextId ExtraItems{27392};
constexpr TextId Discount{17010};
constexpr TextId Price{27395};
constexpr TextId InSections{921010};
constexpr TextId NotInPrice{921011};
constexpr TextId SuppliedByDealer{921012};
constexpr TextId MultiplierValues{921013};
constexpr TextId MaterialsShare{921014};
constexpr TextId Overheads{921015};
constexpr TextId ExchangeRate{921016};
} // namespace txt

constexpr int kAmount = OfferLines::kAmountColumn;
constexpr int kNote = DetailSheet::kNoteColumn;
constexpr int kCompanyWithoutSheetPrices = 102;

// A positive `interoA` is the id of a translated text; otherwise the part's own text is shown.
QString PartName(const CQuotaLamiera& part)
{
    return part.interoA > 0 ? UiText(TextId{part.interoA}) : part.testo2;
}

} // namespace

// m_lines refers to the lines inside m_sheet, so the sheet must be constructed first.
PriceDetail::PriceDetail(COffer& offer, bool brief)
    : m_offer(offer), m_run(offer.UnitState<PriceRun>()), m_brief(brief), m_sheet(offer), m_lines(m_sheet.Lines())
{
}

// Must return true before sections or costs are added: without a valid layout the lines could not
// be typeset.
bool PriceDetail::Start()
{
    if (!m_sheet.Open(UiText(txt::Title)))
        return false;
    const UnitRow& unit = m_offer.unit;
    const ConvertedValue flow = ConvertiUnita(-1, unit.UMPORTATA, unit.Portata).value_or(ConvertedValue{});
    m_lines.AddHeading(unit.sigla).Set(kNote, UiText(txt::Customer) + ' ' + m_offer.header.Cliente);
    // Format puts in the number with its decimals; the "(V1)" still in the text is then replaced
    // by the label of the flow's unit.
    m_lines.Add(Format(UiText(txt::AirFlow), flow.decimals, flow.value).replace("(V1)", flow.label))
        .Set(kNote, UiText(txt::Reference) + ' ' + unit.RIFERIMENTO);
    m_lines.Add(Format("%dx%dx%d mm", m_offer.GetBaseEsternaTot(), unit.AltezzaMacchina, m_offer.layout.length));
    if (GetConfigInt("COMPANY") != kCompanyWithoutSheetPrices)
        AddSheetPrices();
    return true;
}

void PriceDetail::AddSection(CBaseSect& section)
{
    const SectionPrices& prices = section.Prices();
    // Added up before the early return below, so that each section counts. AddTotals compares this
    // sum with the total of the price run.
    m_sectionsInFull += prices.total;
    // A plenum that prices nothing of its own has no lines to show.
    if (section.Is(SectionType::Plenum) && prices.total.IsZero())
        return;
    // The detail is read on the screen, so the offer lines of a section come in the screen's language too.
    const QScopedValueRollback language(PrintLanguage(), InterfaceLanguage());
    section.WriteDimensionLines(m_lines);
    // A brief detail leaves out the offer lines, which the full one has; nothing marks an opened unit special.
    if (!m_brief || m_offer.modes.m_nSpecialUnit == 1 || prices.total.IsNegative())
        section.WriteOfferLines(m_lines);
    section.WritePriceDetail(m_lines, m_brief);
}

// Call it after the last AddSection, as AddTotals needs the full sum of the sections. The order of
// the calls follows the calculation: structure and sections, labour, the cost, bought parts,
// multipliers and finally the price, so that each total stands below the amounts that lead to it.
void PriceDetail::AddCosts(Money price)
{
    AddCompartment();
    AddWeights();
    AddFrame();
    AddPanels();
    AddBaseFrame();
    AddRoof();
    AddTotals();
    AddLabour();
    AddTotal(UiText(txt::Cost), m_run.priceBeforeMultiplier);
    AddBoughtParts();
    AddMultipliers();
    AddPrice(price);
    if (m_offer.unit.EUROVENT)
        ScriviClasseEnergetica(CalcoloClasseEnergetica(m_offer), m_lines);
    if (!m_brief)
        PrintDettaglioStruttura(m_offer, m_lines, true);
}

OfferLines& PriceDetail::AddTotal(const QString& text, Money amount)
{
    // Amounts here carry the currency of the price run, unlike the final price in AddPrice. The
    // lines are returned so that a caller can put notes on the same line.
    return m_lines.AddHeading(text).Set(kAmount, m_run.currencySymbol + ' ' + FormatCurrency(amount));
}

void PriceDetail::AddTotals()
{
    if (const Money screws = m_run.Amount(CostKind::PanelScrews); screws > Money())
        m_lines.Add(Format("%s n. %d", UiText(txt::Screws), m_run.screwsCount), screws);
    // The difference is shown as a line of its own so that the total below can be followed: a full
    // price of 1000 of which 800 is charged gives a line of -200 and then the total of 800.
    if (m_run.structure.charged != m_run.structure.full)
        m_lines.Add(UiText(txt::SuppliedByDealer), m_run.structure.charged - m_run.structure.full);
    AddTotal(UiText(txt::Structure), m_run.structure.charged);

    m_lines.Add();
    // Both notes stand right of the amount column, so DetailSheet joins them into one notes cell.
    m_lines.Add(UiText(txt::SectionsSheetMetal), m_run.sectionsSheetMetal)
        .Set(kNote, Format("mq %.2f", m_run.sectionsArea))
        .Set(kNote + 1, UiText(txt::InSections));
    // An area rather than money, but short and with digits, so the sheet keeps it in the amount
    // cell.
    m_lines.Add(UiText(txt::PanelArea)).Set(kAmount, Format("mq %.2f", m_run.m_areaPannelli));
    // Works like the structure's difference: sections of 5000 in full and 4600 charged give a line
    // of -400.
    if (m_sectionsInFull != m_run.sectionsTotal)
        m_lines.Add(UiText(txt::SuppliedByDealer), m_run.sectionsTotal - m_sectionsInFull);
    AddTotal(UiText(txt::Sections), m_run.sectionsTotal);
    if (GetConfigValue("TIPOIMBALLO") != 0)
        AddTotal(UiText(txt::Packing), m_run.packingTotal);
    // Shown for information, with a note that it is not in the price; it enters none of the totals
    // here.
    if (m_offer.header.TRASPORTOC > Money())
        m_lines.Add(UiText(txt::Transport), m_offer.header.TRASPORTOC).Set(kNote, UiText(txt::NotInPrice));
}

void PriceDetail::AddLabour()
{
    // The hourly rate in the note is worked back from the amount: 1200 for 40 hours gives 30.00
    // per hour.
    const auto add = [this](TextId text, Money amount, double hours) {
        AddTotal(UiText(text), amount)
            .Set(kNote, Format("%.2f h - %s %s/h", hours, FormatCurrency(amount / hours), m_run.currencySymbol));
    };
    add(txt::Labour, m_run.Amount(CostKind::Labour), m_run.productionHours);
    // The second labour is listed if it has an hourly rate. Its hours are a share of the
    // production hours: 40 hours and a factor of 0.25 give 10.
    if (m_run.m_costoOrario2 > Money())
        add(txt::SecondLabour, m_run.Amount(CostKind::SecondLabour),
            m_run.productionHours * m_offer.unit.COSTOCOMMESSA);
}

void PriceDetail::AddBoughtParts()
{
    m_lines.Add();
    if (!m_run.m_quoteLamiera.empty())
        m_lines.AddHeading(UiText(txt::UnitParts));
    // Parts whose code formula begins with the number -1 get no line, nor do parts without a
    // positive price. The heading depends on the list alone, so it may stand with no line below
    // it.
    for (const CQuotaLamiera& part : m_run.m_quoteLamiera)
        if (LeadingNumber(part.formulaCodice) != -1 && part.prezzo > Money())
            m_lines.Add(PartName(part), part.prezzo);

    if (!m_run.moduleParts.empty())
        m_lines.AddHeading(UiText(txt::ModuleParts));
    for (const CQuotaLamiera& part : m_run.moduleParts)
        if (part.prezzo > Money())
            m_lines.Add(Format("%s %s %.1f", PartName(part), part.etichetta, part.area), part.prezzo);

    // Read from the price run rather than summed from the lines above.
    if (const Money total = m_run.m_unitPartsPrice + m_run.modulePartsTotal; total > Money())
        AddTotal(UiText(txt::BoughtParts), total);
}

void PriceDetail::AddMultipliers()
{
    using enum pricing::Multiplier;
    // The enumerator's value is the index into the run's multipliers, so the order of both must
    // agree.
    const auto value = [this](pricing::Multiplier kind) { return m_run.multipliers[static_cast<int>(kind)]; };
    m_lines.Add();
    m_lines.AddHeading(UiText(txt::Multipliers))
        .Set(kNote, Format(UiText(txt::MultiplierValues), value(List), value(Materials), value(Overheads),
                           m_offer.unit.MOLTSELL));

    const Money share = (m_run.sectionsTotal + m_run.structure.charged) * value(Materials);
    // What the known amounts explain of the price before the margin; the rest is shown as
    // overheads. A cost of 1000, parts of 200 and a materials share of 100 make 1300, so a price
    // before margin of 1430 leaves 130.
    const Money base = m_run.priceBeforeMultiplier + m_run.m_unitPartsPrice + m_run.modulePartsTotal + share;
    if (!share.IsZero())
        m_lines.Add(UiText(txt::MaterialsShare), share);
    if (m_run.priceBeforeMargin != base)
        m_lines.Add(UiText(txt::Overheads), m_run.priceBeforeMargin - base);
    // Left out when the margin changes nothing, as the list price below would repeat the same
    // amount.
    if (m_run.priceBeforeMargin != m_run.listPrice)
        m_lines.Add(UiText(txt::BeforeMargin), m_run.priceBeforeMargin);
    // The note shows the factor between the two prices: a list price of 1716 over 1430 gives "x
    // 1.2000".
    AddTotal(UiText(txt::ListPrice), m_run.listPrice)
        .Set(kNote, Format("x %.4f", SafeDivide(m_run.listPrice.ToDouble(), m_run.priceBeforeMargin.ToDouble())));
}

void PriceDetail::AddPrice(Money price)
{
    // Extra items and the discount are written even when they are zero, so the way from list price
    // to final price has the same lines in each report.
    m_lines.Add(UiText(txt::ExtraItems), m_run.extraItemsTotal);
    m_lines.Add(UiText(txt::Discount)).Set(kAmount, FormatNumber(m_run.discount, 2) + " %");
    // The caller's price is shown in the currency of the offer, while the amounts above are in
    // that of the price run.
    m_lines.AddHeading(UiText(txt::Price)).Set(kAmount, GetValuta(m_offer).symbol + ' ' + FormatCurrency(price));
    // When the two currencies differ, the note on the price line gives the net price in the price
    // run's currency and the exchange rate, which links this line to those above.
    if (m_offer.unit.IDValuta != GetConfigInt("VALUTAPREZZI"))
        m_lines.Set(kNote, Format(UiText(txt::ExchangeRate),
                                  FormatPrice(m_run.currencySymbol, m_offer.totals.m_priceNet), m_offer.unit.cambio));
}
