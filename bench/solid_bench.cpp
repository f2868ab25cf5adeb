// The 3-D model of every unit of an offer: zelnor_bench solid TRANSFER FOLDER imports the transfer file (a path, or
// the name of a file of data/offers) and writes into FOLDER, one subfolder a unit, each unit's parts, assemblies and
// STEP file, with no window, and tells how long each unit took. It prints `solid_ms`, the time of all the units'
// models, and `step_file`, the last unit's STEP file, which scripts/bench.sh has Open CASCADE write alone.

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

#include <cstdio>
#include <stdexcept>

int RunSolidBench(const QString& transferFile, const QString& folder)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    COffer& offer = document.Offer();
    const std::vector<RigheOffertaS> units = offer.units;
    int written = 0;
    qint64 totalMs = 0;
    QString lastStepFile;
    for (const RigheOffertaS& unit : units) {
        if (unit.IDOFFERRIGHE != offer.unit.IDOfferRighe && !document.Editor().OpenUnit(unit.IDOFFERRIGHE))
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " does not open"));
        if (offer.GetPrice() <= Money())
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " has no price"));
        QElapsedTimer timer;
        timer.start();
        C3DSolidExporter exporter;
        exporter.libraryFolder = Model3dLibraryFolder();
        exporter.outputFolder = QFileInfo(folder).absoluteFilePath() + '/' +
                                Format("%s-%d", CleanFileName(unit.RIFERIMENTO), unit.POSMACCHINA);
        exporter.Connect();
        exporter.ExportUnit(offer);
        if (!exporter.StepWritten())
            throw std::runtime_error(qPrintable("the unit " + unit.RIFERIMENTO + " has no 3-D model"));
        ++written;
        totalMs += timer.elapsed();
        lastStepFile = exporter.StepFile();
        std::fprintf(stderr, "%s: 3-D model in %lld ms\n", qPrintable(unit.RIFERIMENTO), timer.elapsed());
    }
    std::fprintf(stderr, "%d models in %s\n", written, qPrintable(folder));
    std::printf("solid_ms %lld\nstep_file %s\n", totalMs, qPrintable(lastStepFile));
    return written > 0 ? 0 : 1;
}
