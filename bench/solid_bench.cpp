// The 3-D model of every unit of an offer: zelnor_bench solid TRANSFER FOLDER imports the transfer file (a path, or
// the name of a file of data/offers) and writes into FOLDER, one subfolder a unit, each unit's parts, assemblies and
// STEP file, with no window, and tells how long each unit took. It prints `solid_ms`, the time of all the units'
// models, and `step_file`, the last unit's STEP file, which scripts/bench.sh has Open CASCADE write alone. With
// ROUNDS after the folder, the models are all written that many times and `solid_ms` is the median round: the first
// round also loads the modelling kernel, which Open CASCADE's own writer has loaded before its clock starts, and the
// median of several writes, as the writer alone is timed, is not one busy moment of the machine. With `turns` after
// the rounds, each round waits for a line on standard input and then tells its time and file (`round_ms`, `step_file`)
// on standard output, so that scripts/bench.sh can have it take turns with Open CASCADE's writer alone.

#include "bench/bench_installation.h"
#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"
#include "production/model3d/model3d_folders.h"
#include "production/model3d/solid_exporter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct SolidRound {
    int written = 0;
    qint64 totalMs = 0;
    QString lastStepFile;
};

// What the clock times of each unit, by a name of its own, so that a profiler can count the units of one warm round
// (the second of two): valgrind --tool=callgrind --collect-atstart=no --zero-before='*WriteEveryUnit*'
// --toggle-collect='*ExportModel*'.

/// One unit's model, from its records to its STEP file in a subfolder of FOLDER; whether that was written. The
/// exporter is left in EXPORTER, to be destroyed once the clock has stopped.
[[gnu::noinline]] bool ExportModel(std::optional<C3DSolidExporter>& exporter, COffer& offer, const RigheOffertaS& unit,
                                   const QString& folder)
{
    exporter.emplace();
    exporter->libraryFolder = Model3dLibraryFolder();
    exporter->outputFolder =
        QFileInfo(folder).absoluteFilePath() + '/' + Format("%s-%d", CleanFileName(unit.RIFERIMENTO), unit.POSMACCHINA);
    exporter->Connect();
    exporter->ExportUnit(offer);
    return exporter->StepWritten();
}

/// Writes the model of every unit of the offer once.
[[gnu::noinline]] SolidRound WriteEveryUnit(CZELDoc& document, const QString& folder)
{
    COffer& offer = document.Offer();
    const std::vector<RigheOffertaS> units = offer.units;
    SolidRound round;
    for (const RigheOffertaS& unit : units) {
        if (unit.IDOFFERRIGHE != offer.unit.IDOfferRighe && !document.Editor().OpenUnit(unit.IDOFFERRIGHE))
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " does not open"));
        if (offer.GetPrice() <= Money())
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " has no price"));
        QElapsedTimer timer;
        timer.start();
        std::optional<C3DSolidExporter> exporter;
        if (!ExportModel(exporter, offer, unit, folder))
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " has no 3-D model"));
        ++round.written;
        round.totalMs += timer.elapsed();
        round.lastStepFile = exporter->StepFile();
        std::fprintf(stderr, "%s: 3-D model in %lld ms\n", qPrintable(unit.RIFERIMENTO), timer.elapsed());
    }
    return round;
}

// A line on standard input, its end or a failure: false.
bool WaitForTurn()
{
    std::array<char, 16> line{};
    return std::fgets(line.data(), line.size(), stdin) != nullptr;
}

} // namespace

int RunSolidBench(const QString& transferFile, const QString& folder, int rounds, bool turns)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    std::vector<SolidRound> done;
    for (int round = 0; round < std::max(rounds, 1); ++round) {
        if (turns && !WaitForTurn())
            break;
        done.push_back(WriteEveryUnit(document, folder));
        if (turns) {
            std::printf("round_ms %lld\nstep_file %s\n", done.back().totalMs, qPrintable(done.back().lastStepFile));
            std::fflush(stdout);
        }
    }
    if (done.empty())
        return 1;
    std::ranges::sort(done, {}, &SolidRound::totalMs);
    const SolidRound& median = done[done.size() / 2];
    std::fprintf(stderr, "%d models in %s\n", median.written, qPrintable(folder));
    std::printf("solid_ms %lld\nstep_file %s\n", median.totalMs, qPrintable(median.lastStepFile));
    return median.written > 0 ? 0 : 1;
}
