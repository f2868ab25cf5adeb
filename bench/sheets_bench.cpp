// The office's spreadsheets of every unit of an offer: zelnor_bench sheets TRANSFER FOLDER imports the transfer file
// (a path, or the name of a file of data/offers), and for each unit writes into FOLDER its casing bills, its bill of
// materials, its production times and its cost summary, and tells how long each unit took.

#include "bench/bench_installation.h"
#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"
#include "output/reports/sheet_exports.h"
#include "production/exports/bill_export.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

int RunSheetsBench(const QString& transferFile, const QString& folder)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    if (!QDir().mkpath(folder))
        throw std::runtime_error(qPrintable("the folder " + folder + " cannot be made"));
    const QString target = QFileInfo(folder).absoluteFilePath() + '/';
    SetFolderPath(Folder::Spreadsheets, target);

    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    COffer& offer = document.Offer();
    const std::vector<RigheOffertaS> units = offer.units;
    int files = 0;
    for (const RigheOffertaS& unit : units) {
        if (unit.IDOFFERRIGHE != offer.unit.IDOfferRighe && !document.Editor().OpenUnit(unit.IDOFFERRIGHE))
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " does not open"));
        QElapsedTimer timer;
        timer.start();
        if (offer.GetPrice() <= Money())
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " has no price"));
        const qint64 priced = timer.restart();
        using bills::BillKind;
        for (const BillKind kind :
             {BillKind::Panels, BillKind::Profiles, BillKind::SheetMetal, BillKind::BaseFrame, BillKind::Roof})
            files += !bills::ExportDistintaExcel(offer, kind).isEmpty();
        const QString name = Format("%s-%d", CleanFileName(unit.RIFERIMENTO), unit.POSMACCHINA);
        files += sheet_exports::ExportDistintaBaseExcel(offer, target + "DB_" + name + ".xlsx");
        files += sheet_exports::ExportTempiExcel(offer, target + "TIMES_" + name + ".xlsx");
        files += sheet_exports::ExportRiepilogoCostiExcel(offer, sheet_exports::CostList(offer),
                                                          target + "RIEPCOSTI_" + name + ".xlsx");
        std::fprintf(stderr, "%s: priced in %lld ms, spreadsheets in %lld ms\n", qPrintable(unit.RIFERIMENTO), priced,
                     timer.elapsed());
    }
    std::fprintf(stderr, "%d files in %s\n", files, qPrintable(target));
    return files > 0 ? 0 : 1;
}
