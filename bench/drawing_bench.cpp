// The production drawings of an offer, with no window: zelnor_bench drawing TRANSFER FOLDER imports the transfer file
// into a fresh sample installation and writes each unit's drawing there as <n>.dxf, n its place in the offer from 1.
// It prints `drawing_ms`: drawing and writing them all, the median of five rounds after one that reads the libraries.

#include "bench/bench_installation.h"
#include "core/database.h"
#include "model/offer/document.h"
#include "model/offer/transfer/transfer_import.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>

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
    const auto drawAll = [&] {
        for (std::size_t index = 0; index < opened.size(); ++index) {
            drawing.Redraw(opened[index]->Offer());
            QString error;
            const QString path = QDir(folder).filePath(QString("%1.dxf").arg(index + 1));
            if (!drawing::SaveDrawingAs(drawing, path, &error))
                throw std::runtime_error(qPrintable(path + ": " + error));
        }
    };
    drawAll();
    std::printf("drawing_ms %.1f\n", MedianMs(5, drawAll));
    return 0;
}
