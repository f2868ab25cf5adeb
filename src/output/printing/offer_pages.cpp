#include "output/printing/offer_pages.h"

#include "core/config.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/pricing/offer_currency.h"
#include "model/pricing/price_run.h"
#include "model/pricing/price_steps.h"
#include "model/sections/base_sect.h"
#include "output/printing/print_grid.h"
#include "output/printing/section_pages.h"

#include <algorithm>

namespace {

bool IsDucted(const COffer& offer)
{
    return offer.unit.SERIEMAC == catalogue::kDuctedSeries;
}

/// Report variant 1 runs its sections on below the front sheet, unless the unit has Ecodesign data to show.
bool PrintTechnicalPages(const PrintContext& context)
{
    return context.settings.variant == 0 || (context.settings.variant == 1 && context.offer->GetLivelloErp() == 0);
}

/// A coil marks its outlet as the supply air when no coil of its kind follows, and its verification as well: a unit
/// with a cooling and a heating coil then had two "S" in a season, and a humidifier after the last coil went on from
/// an "S". The supply air is where each season's treatment ends.
void LabelSupplyAir(std::vector<infoPuntoAria>& points)
{
    static const QString kSupply = QStringLiteral("S");
    for (const bool winter : {true, false}) {
        bool supplied = false;
        for (infoPuntoAria& point : points) {
            if (point.winter == winter && point.label == kSupply) {
                supplied = true;
                point.label.clear();
            }
        }
        const auto last = std::find_if(points.rbegin(), points.rend(), [winter](const infoPuntoAria& point) {
            return point.winter == winter && point.label.isEmpty();
        });
        if (supplied && last != points.rend())
            last->label = kSupply;
    }
}

void CollectAirStates(COffer& offer)
{
    const UnitRow& unit = offer.unit;
    auto& points = offer.air.chartPoints;
    points.clear();
    for (int index = std::max(0, unit.PosRipresa); index < offer.GetSectionCount(); ++index)
        offer.GetSection(index)->PropagateAirConditions();
    LabelSupplyAir(points);

    const CBaseSect* joint = offer.GetReturnSection();
    if (unit.PORTINVRICIR > 0 && ((joint && joint->Is(SectionType::ThreeWayMixingBox)) || !unit.CALCOLOREC)) {
        points.push_back({unit.TEMPINVRICIR, unit.UMINVRICIR, true, true});
        points.push_back({unit.TEMPINVESTERNA, unit.UMINVESTERNA, true, false});
        points.push_back({unit.TEMPESTESTERNA, unit.UMESTESTERNA, false, true});
        points.push_back({unit.TEMPESTRICIR, unit.UMESTRICIR, false, false});
    }
}

void AppendFrontSheets(CPrnGridView& view)
{
    view.AppendTemplateFile("FoglioStampa.ogl");
    view.AppendTemplateFile("FoglioStampa1.ogl");
    if (IsDucted(*view.Context().offer))
        view.AppendTemplateFile("FoglioStampa2.ogl");
    if (PrintTechnicalPages(view.Context()))
        view.InsertPageBreak(true);
}

void AppendReportFooter(CPrnGridView& view)
{
    COffer& offer = *view.Context().offer;
    const bool isByPrintOrder = SectionOrderOfBrand() == SectionOrder::ByPrintOrder;
    const bool isWanted = offer.unit.EUROVENT || (GetConfigInt("SOUNDPOWERSTAMPA") != 0 && !isByPrintOrder);
    // A unit without a working fan has no sound power: a table of panel reductions alone would mislead.
    if (!isWanted || offer.GetSectionCount() == 0 || view.Context().Sound().IsSilent())
        return;
    GridDocument footer = view.FillTemplate("repFoot.ogl");
    if (!footer.IsEmpty())
        view.InsertPageBreak(true);
    view.AppendGrid(std::move(footer), Fit::KeepTogether);
}

void AppendUnitPrice(CPrnGridView& view)
{
    if (view.Context().IsPriced() && !IsDucted(*view.Context().offer)) {
        view.InsertPageBreak(true);
        view.AppendTemplateFile("Prezzo.ogl", Fit::KeepTogether);
    } else {
        view.AppendTemplateFile("PrezzoNoPrice.ogl", Fit::KeepTogether);
    }
}

/// Appends the layout once for each of `count` entries of a list, with the list's cursor on it.
void AppendForEach(CPrnGridView& view, const QString& layout, int& cursor, qsizetype count)
{
    for (cursor = 0; cursor < count; ++cursor)
        view.AppendTemplateFile(layout);
    cursor = PrintContext::kNone;
}

void AppendTemplatePriceSummary(CPrnGridView& view)
{
    PrintContext& context = view.Context();
    const auto& parts = context.offer->UnitState<PriceRun>().m_quoteLamiera;
    // A unit without options prints no empty table of them.
    const bool printsPart = std::ranges::any_of(parts, &CQuotaLamiera::attivo);
    // A ducted unit has no price page: its price and total stand below its parts, which it is the sum of.
    const bool isDucted = IsDucted(*context.offer);
    if (!(printsPart || isDucted) || !context.offer->modes.m_isTemplateUnit || !context.IsPriced())
        return;
    if (isDucted)
        view.InsertPageBreak(true);
    if (printsPart) {
        view.AppendTemplateFile("RiepPrezziHeadTemplate.ogl");
        for (context.sheetPartIndex = 0; context.sheetPartIndex < std::ssize(parts); ++context.sheetPartIndex) {
            if (parts[context.sheetPartIndex].attivo)
                view.AppendTemplateFile("riepprezziTemplate.ogl");
        }
        context.sheetPartIndex = PrintContext::kNone;
    }
    if (isDucted)
        view.AppendTemplateFile("PrezzoTemplate.ogl", Fit::KeepTogether);
    view.AppendTemplateFile("RiepPrezziFootTemplate.ogl");
    view.InsertPageBreak(false);
}

void AppendEcodesignPage(CPrnGridView& view)
{
    const COffer& offer = *view.Context().offer;
    // The first application type is the one that needs no statement.
    const bool isAsked = GetConfigInt("ECODESIGN") == 1 && (offer.unit.ECODESIGN || offer.unit.ECO_TIPOUTA != 0);
    if (offer.unit.EUROVENT || isAsked)
        view.AppendTemplateFile(offer.GetLivelloErp() != 0 || offer.unit.EUROVENT ? "Eco.ogl" : "EcoNo.ogl",
                                Fit::KeepTogether);
}

void AppendOfferBlocks(CPrnGridView& view)
{
    PrintContext& context = view.Context();
    COffer& offer = *context.offer;
    view.AppendTemplateFile("AdditionalEquipment.ogl", Fit::KeepTogether);
    AppendReportFooter(view);
    AppendUnitPrice(view);
    if (!IsDucted(offer))
        AppendForEach(view, "glossario.ogl", context.glossaryIndex, std::ssize(offer.glossary));
    AppendTemplatePriceSummary(view);
    AppendEcodesignPage(view);
    if (context.settings.cadSheet)
        view.AppendWideSheet("DWG.ogl");
    if (context.settings.diagram && !offer.air.chartPoints.empty())
        view.AppendWideSheet("diagramma.ogl");
}

void AppendTechnicalPages(CPrnGridView& view)
{
    COffer& offer = *view.Context().offer;
    offer.RenumSection();
    if (offer.unit.CALCOLATRATTAMENTI)
        CollectAirStates(offer);
    AppendFrontSheets(view);
    AppendSectionPages(view);
    // Always: the commercial footer's name is resolved whether or not its layout exists, so it never holds them back.
    AppendOfferBlocks(view);
}

cip1 SummaryOf(CPrnGridView& view, int number)
{
    const COffer& offer = *view.Context().offer;
    const UnitRow& unit = offer.unit;
    cip1 summary{.lastRow = view.Grid().RowCount(),
                 .number = number,
                 .POSMACCHINA = unit.POSMACCHINA,
                 .NMACCHINE = unit.NMACCHINE,
                 .reference = unit.RIFERIMENTO,
                 .sigla = unit.sigla,
                 .supplyFlow = offer.GetPortata(kWholeUnit),
                 .returnFlow = offer.HasReturnLine() ? offer.GetPortata(kReturnSide) : 0,
                 .IDValuta = unit.IDValuta,
                 .discount = view.Context().Discount(),
                 .price = offer.totals.m_price,
                 .listPrice = pricing::AsOffered(offer, offer.totals.m_listPrice),
                 .extraLines = offer.extraPrices};
    for (przextra& line : summary.extraLines) {
        line.price = DoubleToCurrency(ToOfferCurrency(offer, line.price * (1 - summary.discount / 100)).ToDouble());
        summary.extraTotal += line.price * line.quantity;
    }
    if (GetPageHeaderAllowance() > 0)
        summary.continuationHeader = view.FillTemplate("paghead.ogl");
    return summary;
}

} // namespace

void AppendUnit(CPrnGridView& view, int number)
{
    const PrintSettings& settings = view.Context().settings;
    if (!settings.onlySummary && settings.technicalSheet) {
        AppendTechnicalPages(view);
    } else if (!settings.onlySummary && settings.prices) {
        AppendFrontSheets(view);
        AppendOfferBlocks(view);
    }
    view.Context().summaries.push_back(SummaryOf(view, number));
}

void AppendPriceSummary(CPrnGridView& view)
{
    PrintContext& context = view.Context();
    if (context.settings.onlySummary && GetConfigInt("INSERTPAGEHEADER") == 1) {
        view.AppendTemplateFile("FoglioStampa.ogl");
        view.SetHeaderRows();
    }

    view.AppendTemplateFile("RiepPrezziHead.ogl");
    for (context.summaryIndex = 0; context.summaryIndex < std::ssize(context.summaries); ++context.summaryIndex) {
        view.AppendTemplateFile("riepprezzi.ogl");
        if (ListsExtraLines())
            AppendForEach(view, "riepextraprezzi.ogl", context.extraLineIndex,
                          std::ssize(context.summaries[context.summaryIndex].extraLines));
    }
    context.summaryIndex = PrintContext::kNone;
    view.AppendTemplateFile("RiepPrezziFoot.ogl");

    GridDocument terms = view.FillTemplate("RiepPrezziFoot1.ogl");
    if (GetConfigInt("STAMPACONDIZIONI_FOOT") == 1 && context.settings.variant == 0)
        view.AppendSpaceBefore(terms.Height());
    view.AppendGrid(std::move(terms), Fit::KeepTogether);
}
