/*
 * Turns a pricing run into the pages of the itemised price detail, and those pages into a PDF or
 * RTF file. GetPrice, run with `detail` set, leaves a layout dump at DumpPath; MakePriceDetail
 * loads it, deletes it and breaks it into pages, which WritePriceDetailFile writes out. For the
 * Pdf kind the pricing must come first, as PriceIntoFile arranges for one unit; RunAllUnits
 * repeats that over the offer.
 */
#include "output/reports/price_detail_report.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "core/user.h"
#include "formats/pages/layout_file.h"
#include "formats/pages/page_files.h"
#include "model/offer/document.h"
#include "output/printing/offer_numbers.h"
#include "output/printing/offer_printer.h"
#include "output/reports/detail_sheet.h"

#include <QFile>

namespace {

constexpr TextId kTitle{65000};
constexpr TextId kUnitHasNoPrice{168425};
constexpr TextId kFileNotWritten{920002};

QString FilePath(const COffer& offer, bool rtf)
{
    QString name = UserName() + UnitLetters(offer.unit.POSMACCHINA) + "DettaglioPrezzi";
    // Unattended files share one folder, "PDF/" under the documents even for RTF, so the name also
    // carries the numbers of the offer and the unit.
    if (offer.session.unattended)
        name += Format("%d-%d-%d", offer.header.IDOffer, offer.unit.IDOfferRighe, offer.GetPortata(kWholeUnit));
    name = CleanFileName(name.remove('/') + (rtf ? ".RTF" : ".PDF"));
    if (!offer.session.unattended)
        return OutputPath(rtf ? Folder::Rtf : Folder::Pdf, name);
    const QString folder = FolderPath(Folder::Documents) + "PDF/";
    CreateFolderIfMissing(folder);
    return folder + name;
}

QString PriceIntoFile(CZELDoc& document)
{
    COffer& offer = document.Offer();
    if (offer.modes.m_isTemplateUnit) {
        ShowWarning("No Price Detail for this AHU model");
        return {};
    }
    document.Editor().RicomponiModuli();
    // For the Pdf kind MakePriceDetail reads whatever dump it finds, so an old one has to go
    // before the run.
    QFile::remove(DumpPath(offer, true));
    // A negative price means that the run failed; a price of zero passes.
    if (offer.GetPrice({.detail = true}).IsNegative()) {
        ShowError(Format(UiText(kUnitHasNoPrice),
                         ShortOfferNumber(offer.header) + '/' + UnitLetters(offer.unit.POSMACCHINA)));
        return {};
    }
    const std::optional<PagedDocument> pages = MakePriceDetail(offer, DetailKind::Pdf);
    return pages ? WritePriceDetailFile(offer, *pages, false) : QString();
}

} // namespace

std::optional<PagedDocument> MakePriceDetail(COffer& offer, DetailKind kind)
{
    const QString path = DumpPath(offer, true);
    if (kind != DetailKind::Pdf) {
        // A run that fails must not leave the detail of an earlier one, perhaps of another unit.
        QFile::remove(path);
        offer.GetPrice({.detail = true, .brief = IsShort(kind)});
    }
    LoadedLayout dump = LoadLayout(path);
    if (!dump) {
        ShowWarning("Dettaglio non creato. Operazione annullata");
        return std::nullopt;
    }
    QFile::remove(path);
    return PaginateReport(offer, std::move(dump.grid));
}

QString WritePriceDetailFile(const COffer& offer, const PagedDocument& pages, bool rtf)
{
    const QString path = FilePath(offer, rtf);
    const WriteResult result = (rtf ? WriteRtf : WritePdf)(pages, path, UiText(kTitle), {});
    if (!result)
        ShowError(Format(UiText(kFileNotWritten), path, result.error));
    return result ? path : QString();
}

QStringList RunAllUnits(CZELDoc& document, const std::function<bool(int)>& goOn)
{
    const COffer& open = document.Offer();
    std::vector<int> ids;
    for (const RigheOffertaS& unit : open.units)
        ids.push_back(unit.IDOFFERRIGHE);
    // An open unit that is not in the offer's list is still priced, after the others.
    if (std::ranges::find(ids, open.unit.IDOfferRighe) == ids.end())
        ids.push_back(open.unit.IDOfferRighe);

    QStringList files;
    for (const int id : ids) {
        // Asked before each unit: with 4 units it is told 0, 25, 50 and 75, and not 100.
        if (goOn && !goOn(static_cast<int>(100 * files.size() / ids.size())))
            break;
        CZELDoc other;
        const bool isOpen = id == open.unit.IDOfferRighe;
        // Only a unit other than the open one needs a document of its own. Failing to open it and
        // failing to price it both leave the name empty and end the run.
        const QString file = isOpen || OpenUnitBeside(open, id, other) ? PriceIntoFile(isOpen ? document : other) : "";
        if (file.isEmpty())
            break;
        files << file;
    }
    return files;
}
