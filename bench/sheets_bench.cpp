// The office's spreadsheets of every unit of an offer: zelnor_bench sheets TRANSFER FOLDER imports the transfer file
// (a path, or the name of a file of data/offers), and for each unit writes into FOLDER its casing bills, its bill of
// materials, its production times and its cost summary, and tells how long each unit took. It prints `sheets_ms`,
// writing them all, and `sheets_ratio`, that time over libxlsxwriter alone writing the same workbooks: the medians of
// five rounds after one.

#include "bench/bench_installation.h"
#include "bench/xlsx_baseline.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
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

// One round of each side, by a name of its own, so that a profiler can count them apart:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*OurRound*' (or '*AloneRound*'); and the rounds
// that the clock times, after the first of each, by names of their own too: '*OurTimedRound*' (or
// '*AloneTimedRound*').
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

// Each export of the office ends by telling the user that it is done, which asks nothing: that is told as a `note:`,
// so that a run that stops at a `message:`, as scripts/bench.sh counts it, stops only at one that the user would have
// to answer or that tells of something gone wrong. Every other message goes to the installation's user.
class CompletionNotes : public Messages {
public:
    CompletionNotes() : m_user(CurrentMessages()) { SetMessages(this); }
    CompletionNotes(const CompletionNotes&) = delete;
    CompletionNotes& operator=(const CompletionNotes&) = delete;
    ~CompletionNotes() override { SetMessages(&m_user); }

    Answer Show(const Message& message) override
    {
        if (message.icon != MessageIcon::Information || message.buttons != MessageButtons::Ok)
            return m_user.Show(message);
        std::fprintf(stderr, "note: %s\n", qPrintable(message.text.left(200)));
        return Answer::Ok;
    }
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override
    {
        return m_user.AskText(prompt, proposal);
    }
    std::optional<QString> AskFileToSave(const FileToSave& file) override { return m_user.AskFileToSave(file); }

private:
    Messages& m_user;
};

[[gnu::noinline]] double OurTimedRound(const std::function<QStringList()>& write)
{
    return OurRound(write);
}

[[gnu::noinline]] double AloneTimedRound(const std::vector<Workbook>& workbooks, const QStringList& paths)
{
    return AloneRound(workbooks, paths);
}

} // namespace

int RunSheetsBench(const QString& transferFile, const QString& folder)
{
    const BenchInstallation installation;
    const CompletionNotes notes;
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
        oursTimes[0] += OurRound([&] { return writeUnit(unit); });
        aloneTimes[0] += AloneRound(workbooks, aloneFiles);
        for (int round = 1; round <= kRounds; ++round) {
            oursTimes[round] += OurTimedRound([&] { return writeUnit(unit); });
            aloneTimes[round] += AloneTimedRound(workbooks, aloneFiles);
        }
    }
    QDir(aloneFolder).removeRecursively();
    std::fprintf(stderr, "%d files in %s\n", files, qPrintable(target));
    oursTimes.erase(oursTimes.begin());
    aloneTimes.erase(aloneTimes.begin());
    std::printf("sheets_ms %.1f\nsheets_ratio %.2f\n", Median(oursTimes), Median(oursTimes) / Median(aloneTimes));
    return files > 0 ? 0 : 1;
}
