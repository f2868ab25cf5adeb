// Printing one offer once, for a profiler: zelnor_bench print OFFER COPIES [PDF [warm]] prints an offer of COPIES
// times the units of the sample offer OFFER (a file of data/offers) and, where a path is given, copies the PDF there.
// The printed pages of the sample offers are compared before and after a change to printing with it.
//
// With `warm` it prints the offer once before, as the benchmark's page ratio does, and the second print alone can be
// counted: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedPrint*'
// build/bench-bin/zelnor_bench print OFFER 1 PDF warm.

#include "bench/bench_installation.h"
#include "model/offer/document.h"
#include "output/printing/offer_printer.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace {

/// Lays out and writes the offer, telling how long each took. A function of its own, for a profiler to count.
[[gnu::noinline]] QString PrintAndWrite(CZELDoc& document)
{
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
    return path;
}

/// The print that a profiler counts, apart from the one that warms the caches.
[[gnu::noinline]] QString CountedPrint(CZELDoc& document)
{
    const QString path = PrintAndWrite(document);
    std::fflush(stderr);
    return path;
}

} // namespace

int RunPrintBench(const QString& offer, int copies, const QString& copyTo, bool warm)
{
    const BenchInstallation installation;
    const int offerId = ImportSampleOffer(offer);
    for (int copy = 1; copy < copies; ++copy)
        ImportSampleOffer(offer, offerId);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    if (warm)
        PrintAndWrite(document);
    const QString path = CountedPrint(document);
    if (copyTo.isEmpty())
        return 0;
    QFile::remove(copyTo); // QFile::copy does not overwrite
    if (!QFile::copy(path, copyTo))
        throw std::runtime_error("the printed offer cannot be copied");
    return 0;
}
