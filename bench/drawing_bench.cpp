// The production drawings of an offer, with no window: zelnor_bench drawing TRANSFER FOLDER imports the transfer file
// into a fresh sample installation and writes each unit's drawing there as <n>.dxf, n its place in the offer from 1.
// It prints `drawing_ms`, drawing and writing them all, and `drawing_ratio`, that time over dxflib alone writing the
// same layers, blocks and entities: the medians of five rounds after one that reads the libraries.

#include "bench/bench_installation.h"
#include "bench/dxf_baseline.h"
#include "core/database.h"
#include "model/offer/document.h"
#include "model/offer/transfer/transfer_import.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// Each side by a name of its own, so that a profiler can count them apart, and the timed rounds apart from the one
// that reads the libraries: valgrind --tool=callgrind --collect-atstart=no --zero-before='*TimedRounds*'
// --toggle-collect='*DrawAndWrite*' (or '*WriteAlone*').

/// One unit drawn and written by the program; its milliseconds.
[[gnu::noinline]] double DrawAndWrite(ProductionDrawing& drawing, COffer& offer, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    drawing.Redraw(offer);
    QString error;
    if (!drawing::SaveDrawingAs(drawing, path, &error))
        throw std::runtime_error(qPrintable(path + ": " + error));
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The same drawing by dxflib alone; its milliseconds.
[[gnu::noinline]] double WriteAlone(const cad::Drawing& drawing, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    WriteWithDxflibAlone(drawing, path);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

[[gnu::noinline]] void TimedRounds(int rounds, const std::function<void()>& round)
{
    for (int run = 0; run < rounds; ++run)
        round();
}

} // namespace

int RunDrawingBench(const QString& transferFile, const QString& folder)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    ProductionDrawing& drawing = ProductionDrawing::Instance();
    if (!drawing.OnStartCadEngine())
        throw std::runtime_error("the drawing template does not open");
    QDir().mkpath(folder);
    const std::vector<RigheOffertaS> units = document.Offer().units;
    std::vector<std::unique_ptr<CZELDoc>> opened;
    for (const RigheOffertaS& unit : units) {
        opened.push_back(std::make_unique<CZELDoc>());
        if (!opened.back()->Editor().OpenOffer(offerId, unit.IDOFFERRIGHE))
            throw std::runtime_error("a unit of the offer does not open");
    }
    const QString alonePath = QDir(folder).filePath(QStringLiteral("dxflib-alone.dxf"));
    // One round: each unit drawn and written by the program, then the same drawing by dxflib alone.
    const auto round = [&](double* ours, double* alone) {
        *ours = *alone = 0;
        for (std::size_t index = 0; index < opened.size(); ++index) {
            *ours +=
                DrawAndWrite(drawing, opened[index]->Offer(), QDir(folder).filePath(QString("%1.dxf").arg(index + 1)));
            *alone += WriteAlone(*drawing.Current(), alonePath);
        }
    };
    double ours = 0, alone = 0;
    round(&ours, &alone);
    std::vector<double> oursTimes, aloneTimes;
    TimedRounds(5, [&] {
        round(&ours, &alone);
        oursTimes.push_back(ours);
        aloneTimes.push_back(alone);
    });
    QFile::remove(alonePath);
    std::printf("drawing_ms %.1f\n", Median(oursTimes));
    std::printf("drawing_ratio %.2f\n", Median(oursTimes) / Median(aloneTimes));
    return 0;
}
