// The fields that identify the offer and the unit, and those that list what the unit holds.

#include "core/config.h"
#include "core/numbers.h"
#include "core/product.h"
#include "core/profile.h"
#include "core/units.h"
#include "core/user.h"
#include "model/sections/base_sect.h"
#include "output/printing/field_table.h"
#include "output/printing/offer_numbers.h"

namespace print_fields {
namespace {

using S = const Source&;

// Asked when fields 9101 and 911119 are printed, not while the table is filled.
bool IsOwnBrand()
{
    return GetConfigInt("CFGBRAND") == 1;
}

// Passes the header on to the function of the same name that takes an OfferHeader, so it does not
// call itself.
bool ShowsRevision(S s)
{
    return ShowsRevision(s.header);
}

QString OfferNumber(S s)
{
    return PrintedOfferNumber(s.header);
}

QString DrawingTitle(S s)
{
    // Without a revision its place is left out altogether, so the title shows no two dashes in a
    // row.
    if (s.header.REVISIONE.isEmpty())
        return Format("%s TECHNICAL DRAWING - %s - %s", s.unit.NUMEROSERIE, s.unit.RIFERIMENTO, s.header.Riferimento);
    return Format("%s TECHNICAL DRAWING - %s - %s - %s", s.unit.NUMEROSERIE, s.unit.RIFERIMENTO, s.header.REVISIONE,
                  s.header.Riferimento);
}

/// The sections that the drawing numbers: neither junctions nor a fan's plenum that has come to no length.
QString SectionList(S s, bool upperRow)
{
    // Keeps the order in which the offer returns its sections. A section belongs to either the
    // upper or the lower list, so fields 100 and 101 together name each numbered section once; an
    // empty row prints a dash.
    QStringList names;
    for (const CBaseSect* section : s.offer.Sections()) {
        if (section->GetVisibleNumber() > 0 && s.offer.IsInUpperRow(section->GetPosition()) == upperRow)
            names << section->GetSectionName(true);
    }
    return names.isEmpty() ? "-" : names.join(" – ");
}

// An index past the last line gives an empty text, so layouts can place more line fields than an
// offer fills.
QString GetExtraLineText(const COffer& offer, int index, bool withQuantity)
{
    const przextra* line = ElementAt(offer.extraPrices, index);
    if (!line)
        return {};
    return withQuantity ? Format("N° %s  %s", FormatNumber(line->quantity, 2), line->description) : line->description;
}

void AddHeaderFields(FieldTable& t)
{
    // The header texts that are printed as they stand. One member may serve several fields, as
    // Note does for 28, 533 and 1998, so a change to it shows in each of them.
    const std::pair<int, QString OfferHeader::*> kTexts[] = {
        {4, &OfferHeader::Riferimento},  {6, &OfferHeader::LOCALITA},     {7, &OfferHeader::Cliente},
        {24, &OfferHeader::Validita},    {25, &OfferHeader::Trasporto},   {26, &OfferHeader::Consegna},
        {27, &OfferHeader::Pagamento},   {28, &OfferHeader::Note},        {533, &OfferHeader::Note},
        {1998, &OfferHeader::Note},      {532, &OfferHeader::Garanzia},   {28065, &OfferHeader::Garanzia},
        {531, &OfferHeader::Imballo},    {121, &OfferHeader::REVISIONE},  {701, &OfferHeader::Attenzione},
        {777, &OfferHeader::Attenzione}, {1000, &OfferHeader::COMMESSAS},
    };
    // The rule copies the member pointer, as the table of pairs ends with this function; the
    // header itself is read at printing.
    for (const auto& text : kTexts)
        t.Add(text.first, [member = text.second](S s) { return s.header.*member; });

    t.Add(1, OfferNumber);
    t.Add(2, [](S s) { return PrintedDate(s.header.DataOfferta); });
    // The day of printing, unlike field 2, which has the offer's own date.
    t.Add(998, [](S) { return PrintedDate(QDate::currentDate()); });
    t.Add({3, 6668}, [](S) { return UserName(); });
    t.Add(1001, [](S s) { return Text(IsNumberedByJobOrder(s.header) ? 90001 : 90000); });
    t.Add(6666, [](S s) { return TextIf(ShowsRevision(s), 102943); });
    // Goes with the caption in field 6666: both ask ShowsRevision, so label and value appear or
    // vanish together.
    t.Add(6667, [](S s) { return ShowsRevision(s) ? s.header.REVISIONE : QString(); });
    t.Add(1031, [](S) { return GetProfileString("Settings", "Version", "Rel. 1.2.7.0 11.03.2024"); });
    t.Add(9101, [](S) { return IsOwnBrand() ? GetConfigString("CFGBRAND_MANUFACTURER") : ProductManufacturer(); });
    t.Add(911119, [](S) { return IsOwnBrand() ? GetConfigString("CFGBRAND_WEBSITE") : Text(2000600); });
}

void AddUnitFields(FieldTable& t)
{
    t.Add(5, [](S s) { return Text(90081) + "       " + s.unit.RIFERIMENTO; });
    t.Add({51, 120}, [](S s) { return s.unit.RIFERIMENTO; });
    t.Add(999, [](S s) { return s.unit.NUMEROSERIE; });
    t.Add(9999, [](S s) { return Format("%s / %s", s.header.COMMESSAS, s.unit.NUMEROSERIE); });
    t.Add(7778, [](S s) {
        return s.unit.NUMEROSERIE.isEmpty() ? QString() : Format("%s %s", Text(19300), s.unit.NUMEROSERIE);
    });
    t.Add(7777, [](S s) { return Format("%s %d", Text(19301), s.unit.NMACCHINE); });
    t.Add(211, [](S s) { return Format("%d", s.unit.NMACCHINE); });
    t.Add(2221, [](S s) { return Format("AHU-%d", s.unit.POSMACCHINA); });
    t.Add(2222, DrawingTitle);

    // Series and model
    t.Add(8, [](S s) {
        // A unit with TIPOMACTEMPLATE 1 gets text 3000840 after its designation.
        return Text(90080) + ":       " + s.ReturnDesignation() +
               (s.unit.TIPOMACTEMPLATE == 1 ? ' ' + Text(3000840) : QString());
    });
    t.Add(888, [](S s) { return s.ReturnDesignation(); });
    t.Add(9102, [](S s) { return s.unit.sigla; });
    // This field and 8890 share the designations as fields 9 and 10 share the flows. Without a
    // return part, a normal unit prints its designation here and a dash in 8890, an inverted one
    // the reverse.
    t.Add(8888, [](S s) { return !s.HasReturnPart() && s.unit.INVERTIMANDATA ? "-" : s.unit.sigla; });
    t.Add(8890, [](S s) { return s.HasReturnPart() || s.unit.INVERTIMANDATA ? s.ReturnDesignation() : "-"; });
    // The slash before a return model's name, printed under the same condition as the flow in
    // field 99999.
    t.Add(910, [](S s) { return s.unit.IDAhuRip != -1 ? "/" : ""; });
    t.Add(8889, [](S s) { return s.unit.NOMESERIEMAC; });
    t.Add(9000, [](S s) { return s.unit.EUROVENT ? GetConfigString("TESTOEUROVENT") : QString(); });

    t.Add(997, [](S s) { return Format("%d m³/h", s.offer.GetPortata(kWholeUnit)); });
    t.Add(920, [](S s) {
        // A code of 0 or less is not looked up, and an unknown one leaves the label empty.
        const UnitOfMeasure* measure = s.unit.UMPORTATA > 0 ? FindUnitOfMeasure(s.unit.UMPORTATA) : nullptr;
        return measure ? measure->label : QString();
    });
    // A scale below 1 prints as "1:1".
    t.Add(889, [](S s) { return Format("1:%d", std::max(1, s.context.drawingScale)); });
    // The sheet of a production drawing, beside its scale.
    t.Add(969001, [](S s) { return s.context.sheetFormat < 0 ? QString() : Format("A%d", s.context.sheetFormat); });
}

void AddListFields(FieldTable& t)
{
    t.Add(100, [](S s) { return SectionList(s, false); });
    t.Add(101, [](S s) { return SectionList(s, true); });

    t.Add(300, [](S s) { return TextIf(!s.offer.extraPrices.empty(), 102370); });
    // The field number gives the line: 301 is index 0, 305 index 4 and 317 index 16. Fields 1321
    // to 1337 count the same seventeen lines from 1321, without quantities.
    t.AddRange(301, 317, 1, [](S s) { return GetExtraLineText(s.offer, s.field - 301, true); });
    t.AddRange(1321, 1337, 1, [](S s) { return GetExtraLineText(s.offer, s.field - 1321, false); });
    // Field and text have the same number here, so both captions share a rule; they vanish when
    // there are no extra lines.
    t.Add({17111, 103120}, [](S s) { return TextIf(!s.offer.extraPrices.empty(), s.field); });

    // The glossary entry at hand
    for (const auto& text : {std::pair{401, &przgloss::text}, {1667, &przgloss::title}}) {
        // The glossary index comes from the context at printing, so title and text stay those of
        // the same entry. With no entry at that index both are empty.
        t.Add(text.first, [member = text.second](S s) {
            const przgloss* entry = ElementAt(s.offer.glossary, s.context.glossaryIndex);
            return entry ? entry->*member : QString();
        });
    }
}

} // namespace

// Together with the other Add functions declared in the header this fills one table, so a field
// number used here must not be reused there.
void AddOfferFields(FieldTable& table)
{
    AddHeaderFields(table);
    AddUnitFields(table);
    AddListFields(table);
}

} // namespace print_fields
