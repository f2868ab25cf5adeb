/*
 * Takes a print from the user's choices to a file on disk. StartRun settles the PrintSettings
 * stored in the offer, AppendPricedUnit adds each unit to the view, and Finish turns the grid into
 * pages or tells the user why there are none. WriteFile is a separate step after the run: it takes
 * name, folder and format from the same stored settings and from m_wholeOffer, which the last run
 * set.
 */
#include "output/printing/offer_printer.h"

#include "core/log.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "core/user.h"
#include "formats/pages/page_files.h"
#include "model/offer/document.h"
#include "model/ratings/ecodesign.h"
#include "output/printing/offer_numbers.h"
#include "output/printing/offer_pages.h"
#include "output/printing/print_grid.h"
#include "production/drawing/cad_sheet.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace {

namespace txt {
constexpr TextId PrintingUnit{25030};
constexpr TextId UnitHasNoPrice{168425};
constexpr TextId LayoutNotValid{920001};
constexpr TextId FileNotWritten{920002};
constexpr TextId NothingToPrint{920003};
constexpr TextId WritingPages{920004};
constexpr TextId ReplaceFile{932021};
} // namespace txt

/// A unit that has not been saved comes after the others.
int IndexOfOpenUnit(const COffer& offer)
{
    // When nothing matches, the index equals the number of saved units: beside three saved units
    // an unsaved one gets 3 and prints as number 4.
    const auto entry = std::ranges::find(offer.units, offer.unit.IDOfferRighe, &RigheOffertaS::IDOFFERRIGHE);
    return static_cast<int>(entry - offer.units.begin());
}

QString Extension(const PrintSettings& settings)
{
    return settings.destination == PrintDestination::Rtf ? "RTF" : "PDF";
}

// Built from ids, so the same unit at the same flow gets the same path again, and WriteFile does
// not ask before writing there. User USER, offer 12, unit 34 and flow 5000 give
// USEROFFER12-34-5000.PDF.
QString UnattendedFileName(const COffer& offer, const PrintSettings& settings, bool wholeOffer)
{
    const QString user = CleanFileName(UserName());
    if (wholeOffer)
        return Format("%sOFFERCMP%d.%s", user, offer.header.IDOffer, Extension(settings));
    return Format("%sOFFER%d-%d-%d%s.%s", user, offer.header.IDOffer, offer.unit.IDOfferRighe,
                  offer.GetPortata(kWholeUnit), settings.onlySummary ? "-PRZ" : "", Extension(settings));
}

QString FileName(const COffer& offer, const PrintSettings& settings, bool wholeOffer)
{
    const auto clean = [](const QString& part) { return part.isEmpty() ? part : CleanFileName(part); };
    const OfferHeader& header = offer.header;
    const QString number = IsNumberedByJobOrder(header) ? clean(header.COMMESSAS) : Format("%d", header.PROGR);
    // The first match wins: a price summary is PRZ even when the commercial choice is set as well.
    const char* kind = settings.onlySummary ? "PRZ" : settings.commercial ? "OFF" : wholeOffer ? "TEC" : "";
    // Who printed it, the offer's number, the unit and the kind of print, each apart from the others.
    QStringList parts{clean(UserName()), Format("%d-%s", header.ANNO, number),
                      wholeOffer ? QString() : clean(offer.unit.RIFERIMENTO), kind};
    // Missing parts would leave double spaces in the joined name. User USER, ANNO 2000, PROGR 15
    // and a commercial whole offer give "USER 2000-15 OFF.PDF".
    parts.removeAll(QString());
    return parts.join(' ') + '.' + Extension(settings);
}

QString InNewFolder(const QString& folder, const QString& fileName)
{
    CreateFolderIfMissing(folder);
    return folder + fileName;
}

} // namespace

bool OpenUnitBeside(const COffer& open, int unitId, CZELDoc& other)
{
    other.Offer().session = open.session;
    other.Offer().UseArchive(&open.Archive());
    return other.Editor().LoadUnitOf(open, unitId);
}

OfferPrinter::OfferPrinter(CZELDoc& document, Watcher watcher) : m_document(document), m_watcher(std::move(watcher)) {}

bool OfferPrinter::GoOn(const QString& step, int done, int count) const
{
    // Without a watcher the work goes on. A count of 0 is taken as 1 to avoid a division by zero,
    // and the percentage is cut to a whole number: 1 of 3 gives 33.
    return !m_watcher || m_watcher(step, 100 * done / std::max(1, count));
}

PrintSettings OfferPrinter::StartRun(bool wholeOffer)
{
    m_wholeOffer = wholeOffer;
    COffer& offer = m_document.Offer();
    // A reference into the offer, so the changes below outlast the run and OutputFilePath sees
    // them; the caller gets a copy.
    PrintSettings& settings = offer.OfferState<PrintSettings>();
    if (offer.session.unattended) {
        settings.language = kItalian;
        settings.destination = PrintDestination::Pdf;
    }
    // These choices may be left from a print of the whole offer. With the discount at 0,
    // AppendPricedUnit can keep the price that the unit already has.
    if (!wholeOffer) {
        settings.onlySummary = false;
        settings.discount = settings.agreedPrice = 0;
        settings.firstPageNumber = 1;
        settings.suffix.clear();
    }
    if (!settings.language.isEmpty())
        PrintLanguage().SetLanguage(settings.language);
    return settings;
}

bool OfferPrinter::AppendPricedUnit(CPrnGridView& view, COffer& offer, int index)
{
    const double discount = view.Context().settings.discount;
    view.SetOffer(offer);
    // Runs on every return, failures included. A saved unit lives in a document that
    // AppendSavedUnit destroys when it returns, so the view must point back at the open offer
    // before that. An open unit that was priced with the print's discount is priced again without
    // that override.
    const auto backToOpenUnit = qScopeGuard([&] {
        view.SetOffer(m_document.Offer());
        if (discount > 0 && &offer == &m_document.Offer())
            offer.GetPrice();
    });

    // The forms first store what is typed in them and not yet taken, which may change the price.
    offer.SendHint({Hint::BeforePrint});
    // A unit keeps the price it has, unless the print grants a discount of its own: whatever changes an input of the
    // price takes the price away, and the same inputs would only give the same price again.
    const bool priced = discount <= 0 && offer.HasPrice();
    // A negative amount means that pricing failed. With a print discount of 5 the unit is priced
    // again even if it has a price; with 0 and a price at hand, GetPrice is not called.
    if (!priced && offer.GetPrice({.discountOverride = discount}).IsNegative()) {
        const QString unit = Format("%s/%s", ShortOfferNumber(offer.header), UnitLetters(offer.unit.POSMACCHINA));
        ShowError(Format(UiText(txt::UnitHasNoPrice), unit));
        return false;
    }
    // The CAD sheet shows the drawing that is written here.
    if (view.Context().settings.cadSheet && !drawing::SaveProductionDrawings(offer))
        return false;
    const ReferenceDropScope onceForTheUnit;
    AppendUnit(view, index + 1);
    return true;
}

bool OfferPrinter::AppendSavedUnit(CPrnGridView& view, int index)
{
    const COffer& open = m_document.Offer();
    WriteLog("PrintOffer: riga: %d - LoadInfoSezioni", index + 1);
    CZELDoc other;
    return OpenUnitBeside(open, open.units[index].IDOFFERRIGHE, other) && AppendPricedUnit(view, other.Offer(), index);
}

std::optional<PagedDocument> OfferPrinter::Finish(CPrnGridView& view)
{
    // The view's error is looked at only here, after the units are appended, so one invalid layout
    // discards the whole print.
    if (!view.Error().isEmpty()) {
        ShowError(Format(UiText(txt::LayoutNotValid), view.Error()));
        return std::nullopt;
    }
    PagedDocument pages = view.Finish();
    if (pages.pages.empty()) {
        ShowWarning(UiText(txt::NothingToPrint));
        return std::nullopt;
    }
    return pages;
}

std::optional<PagedDocument> OfferPrinter::PrintUnit()
{
    const FileLookupScope sameFiles;
    COffer& offer = m_document.Offer();
    CPrnGridView view(offer, StartRun(false));
    if (!AppendPricedUnit(view, offer, IndexOfOpenUnit(offer)) || !GoOn({}, 1, 1))
        return std::nullopt;
    return Finish(view);
}

std::optional<PagedDocument> OfferPrinter::PrintOffer()
{
    const FileLookupScope sameFiles;
    COffer& offer = m_document.Offer();
    const PrintSettings settings = StartRun(true);
    const int first = std::max(0, settings.firstUnit);
    // With 5 units, a stored range of -1 to 99 becomes 0 to 4. Without units the end is -1, and
    // both the loop and the summary are skipped.
    const int last = std::min<int>(settings.lastUnit, std::ssize(offer.units) - 1);

    CPrnGridView view(offer, settings);
    // Every unit prints its own sound footer: no layout defines a footer for the last unit alone.
    for (int index = first; index <= last; ++index) {
        // Reports the units already done: a range of three gives 0, 33 and 66 percent.
        if (!GoOn(UiText(txt::PrintingUnit) + ' ' + offer.units[index].RIFERIMENTO, index - first, last - first + 1))
            return std::nullopt;
        // Needed for a summary alone too: AppendUnit then adds no pages but still keeps the record
        // that AppendPriceSummary lists.
        if (!(index == IndexOfOpenUnit(offer) ? AppendPricedUnit(view, offer, index) : AppendSavedUnit(view, index)))
            return std::nullopt;
        if (!settings.onlySummary && settings.variant == 0)
            view.InsertPageBreak(false);
    }
    if (!GoOn({}, 1, 1))
        return std::nullopt;
    if (first <= last && (settings.summary || settings.onlySummary))
        AppendPriceSummary(view);
    return Finish(view);
}

QString OfferPrinter::OutputFilePath() const
{
    COffer& offer = m_document.Offer();
    const PrintSettings& settings = offer.OfferState<PrintSettings>();
    // In an unattended run, a commercial print or the price summary of a whole offer is not plain
    // and takes the descriptive name below.
    const bool isPlain = settings.onlySummary ? !m_wholeOffer : !settings.commercial;
    if (offer.session.unattended && isPlain)
        return InNewFolder(FolderPath(Folder::Documents) + "PDF/", UnattendedFileName(offer, settings, m_wholeOffer));

    const QString name = FileName(offer, settings, m_wholeOffer);
    if (IsNumberedByJobOrder(offer.header))
        return InNewFolder(InstallationFolder() + Extension(settings) + "COMM/", name);
    return OutputPath(settings.destination == PrintDestination::Rtf ? Folder::Rtf : Folder::Pdf, name);
}

QString OfferPrinter::WriteFile(const PagedDocument& pages)
{
    COffer& offer = m_document.Offer();
    const QString path = OutputFilePath();
    // A file of the same name may be a print sent already: it is replaced only when the user says so, as a save asks.
    if (!offer.session.unattended && QFileInfo::exists(path) &&
        !AskBeforeDestroying(Format(UiText(txt::ReplaceFile), path)))
        return {};
    const auto write = offer.OfferState<PrintSettings>().destination == PrintDestination::Rtf ? WriteRtf : WritePdf;
    const WriteResult result =
        write(pages, path, Format("%s %s", ShortOfferNumber(offer.header), offer.header.Cliente).trimmed(),
              [this](int page, int count) { return GoOn(UiText(txt::WritingPages), page, count); });
    // Only a failure is reported; any other outcome short of success gives an empty path without a
    // message.
    if (result.outcome == PrintOutcome::Failed)
        ShowError(Format(UiText(txt::FileNotWritten), path, result.error));
    return result ? path : QString();
}
