// What a section writes into the price detail and onto its printed pages.

#include "model/sections/base_sect.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_report.h"
#include "output/printing/print_settings.h"

namespace {

constexpr TextId kDimensions{901003};
constexpr TextId kLabour{901004};
constexpr TextId kSectionTotal{901005};

constexpr int kUnitReferenceField = 920;
constexpr int kPressureDropField = 80000;
constexpr int kSectionNumberLabel = 0;

constexpr int kPartColumn = 5;
constexpr int kSizeColumn = 26;

// A visible number of zero or less means that none was given, and the position in the unit is
// shown instead.
int ShownNumber(const CBaseSect& section)
{
    return section.GetVisibleNumber() > 0 ? section.GetVisibleNumber() : section.GetPosition();
}

} // namespace

void CBaseSect::WriteDimensionLines(OfferLines& lines)
{
    lines.Add();
    // A junction has no number of its own.
    lines
        .AddHeading(Is(SectionType::Junction) ? GetSectionName()
                                              : Format("%d - %s", ShownNumber(*this), GetSectionName()))
        .Set(kSizeColumn, Format(UiText(kDimensions), GetLength(), m_offer.GetBaseEsterna(m_position), GetHeight()));
}

// Lists the lines filled by BuildPriceLines, so the price must have been calculated first. Lines
// that total zero are left out.
void CBaseSect::WriteCommonOfferLines(OfferLines& lines)
{
    for (const priceInfo& line : Prices().base) {
        if (line.Total().IsZero())
            continue;
        QString text = WithQuantity(line.description.isEmpty() ? line.code : line.description, line.quantity);
        // The quantity is appended unless it is 1 or the description has its own placeholder for
        // it; otherwise it would be printed twice.
        if (line.quantity != 1 && !line.description.contains(kQuantityPlaceholder))
            text += " x " + FormatNumber(line.quantity, 2);
        lines.Add(text, line).ShowPriceMultiplier(line);
    }
}

// The brief form drops the sheet parts and the labour and keeps the total. A negative total means
// that the price could not be worked out, so no total line is written for it.
void CBaseSect::WritePriceDetail(OfferLines& lines, bool brief)
{
    if (!brief) {
        for (const CQuotaLamiera& part : SheetParts()) {
            if (!part.attivo || part.tipo == part_kind::Counted || part.area <= 0)
                continue;
            lines.Add()
                .Set(kPartColumn, Format("%s N° %.0f", part.testo, part.Dimension(part_dim::Pieces)))
                .Set(kSizeColumn,
                     Format("%.0f x %.0f x %.1f mm - %.1f kg", part.llam, part.hlam, part.spessore, part.peso));
        }
        if (Prices().productionTime > 0)
            lines.Add(Format(UiText(kLabour), Prices().productionTime));
    }
    // A damper or a filter inside a section is counted in its owner's total.
    if (!m_owner && !Prices().total.IsNegative())
        lines.AddHeading(UiText(kSectionTotal)).Set(OfferLines::kAmountColumn, Prices().total);
}

// Chooses the layout that PrintReportGrid prints, so it has to run first. The commercial layout
// needs both the print setting and a layout of its own in the section; failing either, the
// technical one is used. An empty layout gives no pages and false.
bool CBaseSect::SelectReportTemplate()
{
    SectionReport& report = Report();
    const bool commercial = m_offer.OfferState<PrintSettings>().commercial && !report.commercial.isEmpty();
    const QString& layout = commercial ? report.commercial : report.technical;
    report.pages = layout.isEmpty() ? QStringList() : QStringList{layout};
    return !report.pages.isEmpty();
}

void CBaseSect::PrintReportGrid(ReportPrinter& printer)
{
    const bool keepTogether = GetConfigInt("CHECKPAGEBREAK") != 1;
    int extraLines = GetReportExtraLines();
    // The loop runs over a copy of the page list, so it stays valid if printing changes the
    // report. The extra lines go to the first layout alone: with 3 of them, successive layouts get
    // 3, 0, 0.
    for (const QString& layout : QStringList(Report().pages))
        printer.PrintReport(*this, layout, keepTogether, std::exchange(extraLines, 0));
}

QString CBaseSect::GetReportField(int field)
{
    switch (field) {
    case kUnitReferenceField: return m_offer.unit.RIFERIMENTO;
    case kPressureDropField: return Format("%.1f", GetPressureDrop(GetAirLine()));
    // An unknown field yields a single space, not an empty string.
    default: return QStringLiteral(" ");
    }
}

QString CBaseSect::GetReportLabel(ReportTag tag)
{
    return tag.number == kSectionNumberLabel ? QString::number(ShownNumber(*this)) : PrintText(TextId{tag.number});
}

QString CBaseSect::GetAccessorioText(ReportTag tag) const
{
    const AccessoryRow* row = Accessories().Find(tag.number);
    // An optional tag prints when the accessory row is mentioned, any other tag when the accessory
    // is available. A row that does not exist gives an empty text in both cases.
    if (!row || !(tag.optional ? row->IsMentioned() : row->info.available))
        return {};
    const TextId description = Accessories().Chosen(tag.number).description;
    return description == TextId{} ? QString() : PrintText(description);
}

int CBaseSect::MapReportField(const QString& block, int field)
{
    // A field without an entry in the map keeps its own number.
    return ReportFieldMap(block, field).value_or(field);
}
