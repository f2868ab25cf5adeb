// What a sales engineer waits for with the reference unit open: a repricing, a component selection, opening it,
// printing it, and opening and saving it in a large archive; and the regression run over the sample offers.

#include "bench/bench_installation.h"
#include "core/database.h"
#include "model/offer/document.h"
#include "model/offer/offer_archive.h"
#include "model/offer/transfer/transfer_tables.h"
#include "model/pricing/price_command.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"
#include "office/regression/regression_check.h"
#include "output/printing/offer_printer.h"
#include "ui/frame/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QScopedValueRollback>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRuns = 9;

void Report(const char* name, double value)
{
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

void OpenOrThrow(CZELDoc& document, int offerId)
{
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
}

/// An offer of so many copies of the reference unit.
int OfferOfUnits(int units)
{
    const int offerId = ImportReferenceOffer();
    for (int unit = 1; unit < units; ++unit)
        ImportReferenceOffer(offerId);
    return offerId;
}

/// The first accessory of the unit that offers a choice, and two of its values.
struct AccessoryChange {
    CBaseSect* section = nullptr;
    int id = 0;
    std::array<int, 2> values{};
};

AccessoryChange FindAccessoryChange(COffer& offer)
{
    for (CBaseSect* section : offer.Sections())
        for (const AccessoryRow& row : section->Accessories().Rows())
            if (!row.disabled && row.info.available && row.choices.size() >= 2)
                return {section, row.id, {row.choices[0], row.choices[1]}};
    throw std::runtime_error("no accessory of the reference unit offers a choice");
}

double RepriceMs(CZELDoc& document)
{
    const AccessoryChange change = FindAccessoryChange(document.Offer());
    int turn = 0;
    return MedianMs(kRuns, [&] {
        change.section->Selection().ChooseAccessory(change.id, change.values[++turn % 2]);
        document.Editor().RecalcUnit();
        pricing::OnCalcoloPrezzo(document);
    });
}

double SlowestSelectionMs(CZELDoc& document)
{
    double slowest = 0;
    QString which;
    for (CBaseSect* section : document.Offer().Sections()) {
        const double ms = MedianMs(kRuns, [&] { section->Selection().OnCalcola(); });
        if (ms > slowest) {
            slowest = ms;
            which = section->GetSectionName();
        }
    }
    std::fprintf(stderr, "slowest selection: %s\n", qPrintable(which));
    return slowest;
}

double OpenInWindowMs(int offerId)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    return MedianMs(kRuns, [&] {
        OpenOrThrow(frame.Document(), offerId);
        QApplication::processEvents();
    });
}

/// Printing to PDF, all the offer's units and its summary: the median of so many runs.
double PrintOfferMs(CZELDoc& document, int runs, int* pages = nullptr)
{
    return MedianMs(runs, [&] {
        OfferPrinter printer(document);
        const std::optional<PagedDocument> printed = printer.PrintOffer();
        if (!printed || printer.WriteFile(*printed).isEmpty())
            throw std::runtime_error("the offer does not print");
        if (pages)
            *pages = static_cast<int>(printed->pages.size());
    });
}

/// The time of one work over another's, the median of some rounds. The load of a shared machine changes from one
/// second to the next: each round times the second work before and after the first, so that both meet about the same
/// load.
double InterleavedRatio(const std::function<double()>& timeWork, const std::function<double()>& timeBase,
                        int rounds = 3)
{
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double before = timeBase();
        const double ms = timeWork();
        ratios.push_back(ms / ((before + timeBase()) / 2));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

/// A bare page of 240 ruled text cells, as the offer's pages have them.
double BarePageMs()
{
    constexpr int kPages = 20;
    constexpr int kRows = 40;
    constexpr int kColumns = 6;
    const QString path = QDir::temp().filePath("zelnor_bench_bare.pdf");
    const double ms = MedianMs(3, [&] {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        const QRectF page = painter.viewport();
        const double width = page.width() / kColumns;
        const double height = page.height() / kRows;
        for (int number = 0; number < kPages; ++number) {
            if (number > 0)
                writer.newPage();
            for (int row = 0; row < kRows; ++row)
                for (int column = 0; column < kColumns; ++column) {
                    const QRectF cell(column * width, row * height, width, height);
                    painter.drawRect(cell);
                    painter.drawText(cell, Qt::AlignCenter, QString("Cella %1.%2").arg(row).arg(column));
                }
        }
    });
    QFile::remove(path);
    return ms / kPages;
}

/// Copies every offer of the archive under new keys, so that their number doubles.
void DoubleTheArchive(CDBCmdBase& archive)
{
    const QStringList tables = archive.Tables();
    int largestKey = 0;
    for (const QString& table : tables)
        for (const ColumnInfo& column : archive.Columns(table))
            if (IsKeyColumn(column.name))
                largestKey = std::max(
                    largestKey,
                    archive
                        .QueryRow(QString("SELECT MAX(%1) AS K FROM %2").arg(QuoteName(column.name), QuoteName(table)))
                        .Int("K"));
    Transaction transaction(archive);
    for (const QString& table : tables) {
        QStringList columns;
        QStringList values;
        for (const ColumnInfo& column : archive.Columns(table)) {
            if (column.primaryKey && !IsKeyColumn(column.name))
                continue; // a row id of its own, given anew
            columns << QuoteName(column.name);
            values << (IsKeyColumn(column.name) ? QuoteName(column.name) + " + ?" : QuoteName(column.name));
        }
        const int marks = static_cast<int>(values.filter(" + ?").size());
        if (!archive.ExecuteSQL(QString("INSERT INTO %1 (%2) SELECT %3 FROM %1")
                                    .arg(QuoteName(table), columns.join(", "), values.join(", ")),
                                SqlValues(marks, largestKey + 1)))
            throw std::runtime_error("the archive cannot be filled");
    }
    if (!transaction.Commit())
        throw std::runtime_error("the archive cannot be filled");
}

/// Opening and saving the reference offer, in an archive of at least so many offers.
double OpenAndSaveMs(int offers)
{
    CDBCmdBase& archive = CDBOfferte();
    const int reference = ImportReferenceOffer();
    for (int count = 1; count < std::min(offers, 10); ++count)
        ImportReferenceOffer();
    while (archive.QueryRow("SELECT COUNT(*) AS N FROM OFFERTE").Int("N") < offers)
        DoubleTheArchive(archive);

    CZELDoc document;
    const QScopedValueRollback noQuestions(document.Offer().session.unattended, true);
    return MedianMs(5, [&] {
        OpenOrThrow(document, reference);
        if (!document.SaveOffer(SaveTarget::CurrentUnit))
            throw std::runtime_error("the offer is not saved");
    });
}

/// The regression run over the sample offers, storing and comparing its results, over printing those offers.
double RegressionRatio()
{
    std::vector<int> offers;
    for (const char* offer : {"unita_con_ruota.txp", "unita_di_mandata.txp", "unita_di_riferimento.txp"})
        offers.push_back(ImportSampleOffer(offer));
    const auto printAll = [&] {
        QElapsedTimer timer;
        timer.start();
        for (const int offerId : offers) {
            CZELDoc document;
            OpenOrThrow(document, offerId);
            PrintOfferMs(document, 1);
        }
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    const auto run = [] {
        QElapsedTimer timer;
        timer.start();
        CZELDoc document;
        regression::TestRunRequest request{.mode = regression::TestRunRequest::Mode::FullTest,
                                           .useValidTest = true,
                                           .saveResults = true,
                                           .testFolder = "TEST/"};
        regression::RegressionCheck().RunTest(document, request, false);
        if (!request.completed)
            throw std::runtime_error("the regression run does not complete");
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    run(); // makes the test offers, which a later run finds
    return InterleavedRatio(run, printAll);
}

} // namespace

int RunEngineBench()
{
    {
        const BenchInstallation installation;
        CZELDoc document;
        const int offerId = ImportReferenceOffer();
        OpenOrThrow(document, offerId);
        Report("reprice_ms", RepriceMs(document));
        Report("select_ms", SlowestSelectionMs(document));
        Report("open_ms", OpenInWindowMs(offerId));

        // A print of the reference offer takes a tenth of a second, which one busy moment of the machine doubles:
        // the ratio is the median of more rounds than the others'.
        constexpr int kPrintRounds = 9;
        int pages = 0;
        PrintOfferMs(document, 1, &pages);
        Report("pdf_page_ratio", InterleavedRatio([&] { return PrintOfferMs(document, 1) / pages; },
                                                  [] { return BarePageMs(); }, kPrintRounds));
    }
    {
        const BenchInstallation installation;
        CZELDoc five;
        CZELDoc fifty;
        OpenOrThrow(five, OfferOfUnits(5));
        OpenOrThrow(fifty, OfferOfUnits(50));
        PrintOfferMs(five, 1); // fills the catalogue's caches, which the first print of a unit is timed with
        Report("print_scaling",
               InterleavedRatio([&] { return PrintOfferMs(fifty, 1); }, [&] { return PrintOfferMs(five, 1); }));
    }
    double few = 0;
    {
        const BenchInstallation installation;
        few = OpenAndSaveMs(10);
    }
    {
        const BenchInstallation installation;
        Report("archive_ratio", OpenAndSaveMs(10'000) / few);
    }
    {
        const BenchInstallation installation;
        Report("regression_ratio", RegressionRatio());
    }
    return 0;
}

/// The repricing alone, for a profiler: valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*RepriceMs*lambda*' build/bench-bin/zelnor_bench reprice counts the nine that `reprice_ms` times.
int RunRepriceBench()
{
    const BenchInstallation installation;
    CZELDoc document;
    OpenOrThrow(document, ImportReferenceOffer());
    Report("reprice_ms", RepriceMs(document));
    return 0;
}

/// Printing 50 units, in a process of its own, which then tells its peak memory.
int RunPeakMemoryBench()
{
    {
        const BenchInstallation installation;
        CZELDoc document;
        OpenOrThrow(document, OfferOfUnits(50));
        OfferPrinter printer(document);
        const std::optional<PagedDocument> printed = printer.PrintOffer();
        if (!printed || printer.WriteFile(*printed).isEmpty())
            throw std::runtime_error("the offer does not print");
    }
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            Report("peak_mib", line.mid(6).trimmed().split(' ').first().toDouble() / 1024);
    return 0;
}
