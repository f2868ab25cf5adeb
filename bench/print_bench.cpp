// Printing one offer once, for a profiler: zelnor_bench print OFFER COPIES [PDF] prints an offer of COPIES times the
// units of the sample offer OFFER (a file of data/offers) and, where a path is given, copies the PDF there. The
// printed pages of the sample offers are compared before and after a change to printing with it.

#include "bench/bench_installation.h"
#include "model/offer/document.h"
#include "output/printing/offer_printer.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <stdexcept>

int RunPrintBench(const QString& offer, int copies, const QString& copyTo)
{
    const BenchInstallation installation;
    const int offerId = ImportSampleOffer(offer);
    for (int copy = 1; copy < copies; ++copy)
        ImportSampleOffer(offer, offerId);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    OfferPrinter printer(document);
    QElapsedTimer timer;
    timer.start();
    const std::optional<PagedDocument> printed = printer.PrintOffer();
    const qint64 laidOut = timer.restart();
    const QString path = printed ? printer.WriteFile(*printed) : QString();
    std::fprintf(stderr, "pages %zu, laid out in %lld ms, written in %lld ms\n", printed ? printed->pages.size() : 0,
                 laidOut, timer.elapsed());
    if (path.isEmpty())
        throw std::runtime_error("the offer does not print");
    if (copyTo.isEmpty())
        return 0;
    QFile::remove(copyTo); // QFile::copy does not overwrite
    if (!QFile::copy(path, copyTo))
        throw std::runtime_error("the printed offer cannot be copied");
    return 0;
}
