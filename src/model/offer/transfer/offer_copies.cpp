/*
 * Makes copies by two routes. Stored offers and units go out to a transfer file and come back
 * through the importer, so a copy gets new keys and passes the same checks as a file from
 * elsewhere. The open unit is saved directly, under a changed revision.
 */
#include "model/offer/transfer/offer_copies.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"

#include <QFile>

namespace {

std::optional<ImportResult> CopyThroughFile(CDBCmdBase& archive, const QString& fileName, const ExportRequest& from,
                                            const ImportRequest& to)
{
    const QString path = OutputPath(Folder::Export, fileName);
    if (ExportOffer(archive, from, path) != ExportOutcome::Done)
        return std::nullopt;
    const auto result = ImportOfferta(archive, path, to);
    // The file only carries rows between the two calls, so it goes whether or not the import
    // succeeded.
    QFile::remove(path);
    return result;
}

} // namespace

QString ExportFilePath(const COffer& offer)
{
    return OutputPath(Folder::Export, Format("%s%s.txp", UserName(), offer.GetNumero()));
}

bool MakeRevision(CZELDoc& document, const QString& revision)
{
    const COffer& offer = document.Offer();
    const auto copy = CopyThroughFile(offer.Archive(), "REVISIONE.txp", {offer.header.IDOffer},
                                      {.year = QDate::currentDate().year(), .revision = revision});
    return copy && document.Editor().OpenOffer(copy->offerId);
}

bool MakeUnitRevision(CZELDoc& document, const QString& revision)
{
    OfferHeader& header = document.Offer().header;
    const QString previous = std::exchange(header.REVISIONE, revision);
    if (document.SaveOffer(SaveTarget::UnitRevision))
        return document.Editor().OpenOffer(header.IDOffer);
    // The save failed, so the open offer gets back the revision it had before.
    header.REVISIONE = previous;
    return false;
}

bool CopyUnitIntoOffer(CZELDoc& document, int offerId, int unitId)
{
    COffer& offer = document.Offer();
    // The target must be stored: with `kNotSaved` as its key the importer would create a new offer
    // instead.
    if (!offer.IsSaved() || !CopyThroughFile(offer.Archive(), "temp.txp", {offerId, unitId}, {offer.header.IDOffer}))
        return false;
    // The import wrote to the archive alone, so the open offer reads its units again before the
    // views are told.
    offer.LoadRigheOfferta();
    document.NotifyUnitChanged();
    return true;
}
