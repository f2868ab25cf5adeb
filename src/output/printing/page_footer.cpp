/*
 * Fills the three-line footer of finished pages: page number on the left, the firm's lines in the
 * middle, offer number, date and version on the right. WriteFooters works out what all pages share
 * once, then goes through the pages in order. It needs the complete document, for the page total,
 * and the summaries in the context, whose last rows tell which unit a page belongs to.
 */
#include "output/printing/page_footer.h"

#include "core/config.h"
#include "core/product.h"
#include "core/profile.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "output/printing/offer_numbers.h"

#include <algorithm>

namespace {

constexpr TextId kPageOf{932000};
constexpr TextId kDate{932001};
constexpr TextId kOfferNumber{932060};
constexpr TextId kUnitOfferNumber{932061};

using Lines = std::array<QString, 3>;

Lines UserLines()
{
    const auto text = [](const char* name) { return GetProfileString("Options", name); };
    const QString company = text("FootCompany"), address = text("FootIndirizzo"), city = text("FootCity");
    const QString phone = text("FootTelefono"), fax = text("FootFax"), mail = text("FootEMail");

    // A line whose settings are all empty stays empty, which is how BrandLines knows that it has
    // to fill it.
    Lines lines;
    if (!company.isEmpty())
        lines[0] = address.isEmpty() ? Format("%s - %s", company, city) : Format("%s - %s, %s", company, address, city);
    else if (!address.isEmpty() || !city.isEmpty())
        lines[0] = Format("%s, %s", address, city);
    if (!phone.isEmpty())
        lines[1] = fax.isEmpty() ? Format("- Tel. %s", phone) : Format("- Tel. +%s - Fax +%s", phone, fax);
    else if (!fax.isEmpty())
        lines[1] = Format("- Fax +%s", fax);
    if (!mail.isEmpty())
        lines[2] = Format("- E-mail %s", mail);
    return lines;
}

Lines ConfiguredBrandLines()
{
    const QString phone = GetConfigString("CFGBRAND_TEL"), fax = GetConfigString("CFGBRAND_FAX");
    // Each line has fixed text even when its settings are empty, so the fallback in BrandLines
    // acts only on the user's lines.
    return {Format("%s - %s", GetConfigString("CFGBRAND_NAME"), GetConfigString("CFGBRAND_ADDRESS")),
            fax.isEmpty() ? Format("- Tel %s", phone) : Format("- Tel %s Fax %s", phone, fax),
            Format("- E-mail %s", GetConfigString("CFGBRAND_EMAIL"))};
}

QString VersionText()
{
    const bool namesProduct = GetConfigInt("CFGBRAND") == 0 || GetConfigString("CFGBRAND_EUROVENT") == "1";
    return (namesProduct ? ProductTitle() + ' ' : QString()) + GetProfileString("Settings", "Version");
}

/// A unit's pages carry its number; the summary, which comes after them all, carries none.
QString OfferNumberOn(const Page& page, const PrintContext& context)
{
    const OfferHeader& header = context.offer->header;
    const QString suffix = context.settings.suffix.isEmpty() ? QString() : ' ' + context.settings.suffix;
    // Units are recorded in print order, so their last rows never decrease and the first one that
    // reaches the page is its unit. With units ending at rows 120 and 300, a page starting at 150
    // belongs to the second; one starting at 310 belongs to none and gets the offer number alone.
    const auto unit =
        std::ranges::find_if(context.summaries, [&](const cip1& u) { return u.lastRow >= page.firstRow; });
    if (unit == context.summaries.end())
        return Format(PrintText(kOfferNumber), header.PROGR, ShortYear(header), suffix);
    return Format(PrintText(kUnitOfferNumber), header.PROGR, ShortYear(header), unit->number, suffix);
}

} // namespace

Lines BrandLines()
{
    Lines lines = GetConfigInt("CFGBRAND") == 1 ? ConfiguredBrandLines() : UserLines();
    for (size_t n = 0; n < lines.size(); ++n) {
        // The index counts from 0 and the settings from 1: the first line falls back to PAG1.
        if (lines[n].isEmpty())
            lines[n] = GetConfigString(Format("PAG%d", n + 1));
    }
    return lines;
}

void WriteFooters(PagedDocument& document, const PrintContext& context)
{
    enum Column { Left, Middle, Right };
    const Lines brand = BrandLines();
    const QString date = Format(PrintText(kDate), PrintedDate(context.offer->header.DataOfferta));
    const QString version = VersionText();
    const bool numbersPages = GetConfigInt("ADDNUMEROPAGINA") == 1;
    // Pages that come before this document in the numbering; a first number below 1 counts as 1.
    // Starting at 5 with three pages, this is 4 and the pages read 5 to 7, each of 7.
    const int before = std::max(1, context.settings.firstPageNumber) - 1;

    int number = 0;
    for (Page& page : document.pages) {
        // The count goes up here, before its other uses in the loop. The first page gets neither
        // the rule nor the offer number.
        page.footerRule = ++number > 1;
        for (size_t line = 0; line < brand.size(); ++line)
            page.footer[line][Middle] = brand[line];
        page.footer[0][Right] = number > 1 ? OfferNumberOn(page, context) : QString();
        page.footer[1][Right] = date;
        page.footer[2][Right] = version;
        if (numbersPages)
            page.footer[2][Left] = Format(PrintText(kPageOf), before + number, before + document.pages.size());
    }
}
