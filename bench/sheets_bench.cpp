// The office's spreadsheets of every unit of an offer: zelnor_bench sheets TRANSFER FOLDER imports the transfer file
// (a path, or the name of a file of data/offers), and for each unit writes into FOLDER its casing bills, its bill of
// materials, its production times and its cost summary, and tells how long each unit took. It prints `sheets_ms`,
// writing them all, and `sheets_ratio`, that time over libxlsxwriter alone writing the same workbooks: the medians of
// five rounds after one.

#include "bench/bench_installation.h"
#include "bench/xlsx_baseline.h"
#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "formats/sheets/xlsx_reader.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"
#include "output/reports/sheet_exports.h"
#include "production/exports/bill_export.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// One timed round of each side, by a name of its own, so that a profiler can count them apart:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*OurRound*' (or '*AloneRound*').
[[gnu::noinline]] double OurRound(const std::function<QStringList()>& write)
{
    QElapsedTimer timer;
    timer.start();
    write();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

[[gnu::noinline]] double AloneRound(const std::vector<Workbook>& workbooks, const QStringList& paths)
{
    QElapsedTimer timer;
    timer.start();
    for (std::size_t n = 0; n < workbooks.size(); ++n)
        WriteWithXlsxwriterAlone(workbooks[n], paths[static_cast<qsizetype>(n)]);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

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
    // Each unit's spreadsheets, written as the office writes them; their paths.
    const auto writeUnit = [&](const RigheOffertaS& unit) {
        QStringList written;
        using bills::BillKind;
        {
            const FileLookupScope sameFiles; // as the office's command exports the bills
            for (const BillKind kind :
                 {BillKind::Panels, BillKind::Profiles, BillKind::SheetMetal, BillKind::BaseFrame, BillKind::Roof})
                if (const QString path = bills::ExportDistintaExcel(offer, kind); !path.isEmpty())
                    written << path;
        }
        const QString name = Format("%s-%d", CleanFileName(unit.RIFERIMENTO), unit.POSMACCHINA);
        const QStringList others{target + "DB_" + name + ".xlsx", target + "TIMES_" + name + ".xlsx",
                                 target + "RIEPCOSTI_" + name + ".xlsx"};
        if (sheet_exports::ExportDistintaBaseExcel(offer, others[0]))
            written << others[0];
        if (sheet_exports::ExportTempiExcel(offer, others[1]))
            written << others[1];
        if (sheet_exports::ExportRiepilogoCostiExcel(offer, sheet_exports::CostList(offer), others[2]))
            written << others[2];
        return written;
    };

    const QString aloneFolder = target + "xlsxwriter-alone/";
    if (!QDir().mkpath(aloneFolder))
        throw std::runtime_error(qPrintable("the folder " + aloneFolder + " cannot be made"));
    constexpr int kRounds = 5;
    std::vector<double> oursTimes(kRounds + 1), aloneTimes(kRounds + 1);
    int files = 0;
    for (const RigheOffertaS& unit : units) {
        if (unit.IDOFFERRIGHE != offer.unit.IDOfferRighe && !document.Editor().OpenUnit(unit.IDOFFERRIGHE))
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " does not open"));
        QElapsedTimer timer;
        timer.start();
        if (offer.GetPrice() <= Money())
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " has no price"));
        const qint64 priced = timer.restart();
        QStringList written = writeUnit(unit);
        std::fprintf(stderr, "%s: priced in %lld ms, spreadsheets in %lld ms\n", qPrintable(unit.RIFERIMENTO), priced,
                     timer.elapsed());
        files += static_cast<int>(written.size());
        // The library alone writes each workbook into a file of its own, named as the program's, in a folder of its
        // own, over the last round's: as many files as the program writes, where writing all of them over one file
        // would ask the disk for other work.
        std::vector<Workbook> workbooks;
        QStringList aloneFiles;
        for (const QString& path : written) {
            aloneFiles << aloneFolder + QFileInfo(path).fileName();
            QString error;
            std::optional<Workbook> workbook = ReadXlsx(path, &error);
            if (!workbook)
                throw std::runtime_error(qPrintable(path + ": " + error));
            workbooks.push_back(std::move(*workbook));
        }
        // The first round of each warms what the later ones find ready.
        for (int round = 0; round <= kRounds; ++round) {
            oursTimes[round] += OurRound([&] { return writeUnit(unit); });
            aloneTimes[round] += AloneRound(workbooks, aloneFiles);
        }
    }
    QDir(aloneFolder).removeRecursively();
    std::fprintf(stderr, "%d files in %s\n", files, qPrintable(target));
    oursTimes.erase(oursTimes.begin());
    aloneTimes.erase(aloneTimes.begin());
    std::printf("sheets_ms %.1f\nsheets_ratio %.2f\n", Median(oursTimes), Median(oursTimes) / Median(aloneTimes));
    return files > 0 ? 0 : 1;
}
