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
#include <utility>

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

/// Changing the accessory to one of its values, recalculating and pricing the unit. A function of its own, for a
/// profiler to count.
[[gnu::noinline]] void RepriceOnce(CZELDoc& document, const AccessoryChange& change, int value)
{
    change.section->Selection().ChooseAccessory(change.id, value);
    document.Editor().RecalcUnit();
    pricing::OnCalcoloPrezzo(document);
}

double RepriceMs(CZELDoc& document)
{
    const AccessoryChange change = FindAccessoryChange(document.Offer());
    int turn = 0;
    return MedianMs(kRuns, [&] { RepriceOnce(document, change, change.values[++turn % 2]); });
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

/// A printed offer's file and its number of pages.
struct PrintedFile {
    QString path;
    int pages = 0;
};

/// Printing to PDF, all the offer's units and its summary. A function of its own, for a profiler to count.
[[gnu::noinline]] PrintedFile PrintToPdf(CZELDoc& document)
{
    OfferPrinter printer(document);
    const std::optional<PagedDocument> printed = printer.PrintOffer();
    const QString path = printed ? printer.WriteFile(*printed) : QString();
    if (path.isEmpty())
        throw std::runtime_error("the offer does not print");
    return {path, static_cast<int>(printed->pages.size())};
}

/// The same: the median of so many runs.
double PrintOfferMs(CZELDoc& document, int runs, int* pages = nullptr)
{
    return MedianMs(runs, [&] {
        const PrintedFile printed = PrintToPdf(document);
        if (pages)
            *pages = printed.pages;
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

constexpr int kBarePages = 20;

QString BarePagesPath()
{
    return QDir::temp().filePath("zelnor_bench_bare.pdf");
}

/// Pages of 240 ruled text cells each, as the offer's pages have them, written bare with QPdfWriter. A function of its
/// own, for a profiler to count.
[[gnu::noinline]] void WriteBarePages(const QString& path)
{
    constexpr int kRows = 40;
    constexpr int kColumns = 6;
    QPdfWriter writer(path);
    QPainter painter(&writer);
    const QRectF page = painter.viewport();
    const double width = page.width() / kColumns;
    const double height = page.height() / kRows;
    for (int number = 0; number < kBarePages; ++number) {
        if (number > 0)
            writer.newPage();
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const QRectF cell(column * width, row * height, width, height);
                painter.drawRect(cell);
                painter.drawText(cell, Qt::AlignCenter, QString("Cella %1.%2").arg(row).arg(column));
            }
    }
}

/// A bare page.
double BarePageMs()
{
    const QString path = BarePagesPath();
    const double ms = MedianMs(3, [&] { WriteBarePages(path); });
    QFile::remove(path);
    return ms / kBarePages;
}

/// While it lives, answers Yes to the question whether to replace one file, as the installation's user does, and hands
/// every other message to the installation's user, who shows it. A print asks it of a file printed before, as each
/// print of `pdf_page_ratio` but the first asks it of the one before.
class ReplacingFile : public Messages {
public:
    explicit ReplacingFile(QString path) : m_path(std::move(path)), m_user(SetMessages(this)) {}
    ~ReplacingFile() override { SetMessages(m_user); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    Answer Show(const Message& message) override
    {
        if (message.buttons != MessageButtons::YesNo || !message.text.contains(m_path))
            return m_user->Show(message);
        std::fprintf(stderr, "replaced: %s\n", qPrintable(message.text.left(200)));
        return Answer::Yes;
    }
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override
    {
        return m_user->AskText(prompt, proposal);
    }

private:
    QString m_path;
    Messages* m_user;
};

/// The print of the page ratio that a profiler counts, apart from the one that warms the caches.
[[gnu::noinline]] PrintedFile CountedOfferPrint(CZELDoc& document)
{
    return PrintToPdf(document);
}

/// The bare pages that a profiler counts, apart from those that warm the caches.
[[gnu::noinline]] void CountedBarePages(const QString& path)
{
    WriteBarePages(path);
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

/// The repricing alone, for a profiler: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*RepriceOnce*'
/// build/bench-bin/zelnor_bench reprice counts the nine that `reprice_ms` times.
int RunRepriceBench()
{
    const BenchInstallation installation;
    CZELDoc document;
    OpenOrThrow(document, ImportReferenceOffer());
    Report("reprice_ms", RepriceMs(document));
    return 0;
}

/// One side of `pdf_page_ratio` alone, for a profiler: zelnor_bench page offer [PDF] prints the reference offer once
/// to warm the caches and then the print that valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*CountedOfferPrint*' counts, which replaces the first's file as the prints of `engine` do, and
/// copies its PDF where a path is given; zelnor_bench page bare
/// writes the bare pages once and then those that --toggle-collect='*CountedBarePages*' counts.
int RunPageBench(bool bare, const QString& copyTo)
{
    if (bare) {
        const QString path = BarePagesPath();
        WriteBarePages(path);
        CountedBarePages(path);
        QFile::remove(path);
        return 0;
    }
    const BenchInstallation installation;
    CZELDoc document;
    OpenOrThrow(document, ImportReferenceOffer());
    const ReplacingFile replacing(PrintToPdf(document).path);
    const PrintedFile printed = CountedOfferPrint(document);
    std::fprintf(stderr, "pages %d\n", printed.pages);
    if (copyTo.isEmpty())
        return 0;
    QFile::remove(copyTo); // QFile::copy does not overwrite
    if (!QFile::copy(printed.path, copyTo))
        throw std::runtime_error("the printed offer cannot be copied");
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
