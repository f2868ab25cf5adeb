// Fuzzes the values of transfer files, not their form: it takes the sample offers, pushes numbers and texts of their
// rows to the limits of what a column may hold and beyond, half of them those of a column with a meaning of its own to
// the edges of that meaning, and imports each file into a copy of the sample installation. An offer that is taken must
// open, price and print each of its units within five seconds (longer in a build with the sanitizers, which runs some
// ten times slower: scripts/fuzz.sh gives it its own limit).
//
//     fuzz_transfer_values <seconds> <sample installation> <folder of seed offers> <folder for findings> [longest ms]
//     fuzz_transfer_values replay <sample installation> <file>...      times each file, as it was found
//
// scripts/fuzz.sh builds it with the sanitizers. A file that hangs is left in the findings' folder as hang-N.txp; the
// one being tried when the program crashed or a sanitizer stopped it is current.txp.

#include "core/data_faults.h"
#include "core/database.h"
#include "core/format.h"
#include "core/installation/installation.h"
#include "core/messages.h"
#include "core/paths.h"
#include "model/offer/document.h"
#include "model/offer/offer_archive.h"
#include "model/offer/transfer/transfer_import.h"
#include "model/offer/transfer/transfer_ranges.h"
#include "model/offer/transfer/transfer_reader.h"
#include "model/pricing/price_command.h"
#include "output/printing/offer_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

namespace {

constexpr qint64 kLongestUserWaitMs = 5000;

/// Whole numbers and decimals at the edges of the columns' ranges, and past them.
const QStringList kWholeLimits{"0",        "-1",       "1",         "2",     "-2147483648", "2147483647",
                               "10000000", "10000001", "-10000001", "30000", "30001",       "-2",
                               "32767",    "-32768",   "200",       "201",   "999",         "1000"};
const QStringList kDecimalLimits{
    "0.0",
    "-1.0",
    "0.1",
    "0.0000000001",
    "1000000000.0",
    "1000000001.0",
    "-1000000001.0",
    "30000.0",
    "30001.0",
    "-30001.0",
    "0.5",
    "100000.0",
    "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000.0"};

/// Answers nothing, and counts what it is shown.
class Silent : public Messages {
public:
    Answer Show(const Message& message) override
    {
        ++shown;
        return DecliningAnswer(message.buttons);
    }
    std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }

    int shown = 0;
};

Silent g_silent;

QString Decoded(const QByteArray& content)
{
    const QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(content);
    return text.startsWith("[ID") ? text : QString::fromLatin1(content).remove('\r');
}

/// A value in a file: its line, its place in the line, and the meaning that its column has, if any.
struct Cell {
    int line;
    qsizetype index;
    const TransferMeaning* meaning;
};

/// The cells of each row of the file, those of columns with a meaning of their own apart.
struct SeedCells {
    std::vector<Cell> all;
    std::vector<Cell> meant;
};

SeedCells CellsOf(const QStringList& lines)
{
    SeedCells cells;
    QString table;
    QStringList columns;
    int columnsLine = -1; // a block's table, its id's name if any, its count of rows, then its columns
    for (int n = 1; n < lines.size(); ++n) {
        if (lines[n].startsWith("[TABLE = ")) {
            table = lines[n].mid(9).chopped(1);
            columnsLine = n + (n + 1 < lines.size() && lines[n + 1].startsWith("[IDFIELD") ? 3 : 2);
        } else if (n == columnsLine) {
            columns = lines[n].split(',');
        } else if (lines[n - 1].startsWith("[IDVALUE")) {
            for (qsizetype index = 0; index < columns.size(); ++index) {
                const Cell cell{n, index, FindTransferMeaning(table, columns[index].mid(1).chopped(1))};
                cells.all.push_back(cell);
                if (cell.meaning)
                    cells.meant.push_back(cell);
            }
        }
    }
    return cells;
}

/// The edges of the column's meaning and the values just past them, written as the column's values are.
QStringList EdgesOf(const TransferRange& range, bool whole)
{
    const double step = whole ? 1 : 0.5;
    QStringList edges;
    for (const double value : {range.lowest, range.highest, range.lowest - step, range.highest + step})
        edges << (whole ? QString::number(static_cast<qint64>(value)) : QString::number(value, 'f', 1));
    if (range.none)
        edges << (whole ? QString::number(static_cast<qint64>(*range.none)) : QString::number(*range.none, 'f', 1));
    return edges;
}

/// A few values of the rows pushed to their limits: half of them those of a column with a meaning, to its edges.
QString Mutated(const QString& seed, const SeedCells& cells, std::mt19937& random)
{
    static const QRegularExpression kWhole(R"(^-?[0-9]+$)");
    static const QRegularExpression kDecimal(R"(^-?[0-9]+\.[0-9]+$)");
    QStringList lines = seed.split('\n');
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int change = 0; change < changes && !cells.all.empty(); ++change) {
        const bool toMeaning = !cells.meant.empty() && random() % 2;
        const std::vector<Cell>& from = toMeaning ? cells.meant : cells.all;
        const Cell& chosen = from[random() % from.size()];
        QStringList values = SplitTransferValues(lines[chosen.line]);
        QString& cell = values[chosen.index];
        const bool whole = kWhole.match(cell).hasMatch();
        if (toMeaning && (whole || kDecimal.match(cell).hasMatch())) {
            const QStringList edges = EdgesOf(chosen.meaning->range, whole);
            cell = edges[static_cast<qsizetype>(random() % edges.size())];
        } else if (whole) {
            cell = kWholeLimits[static_cast<qsizetype>(random() % kWholeLimits.size())];
        } else if (kDecimal.match(cell).hasMatch()) {
            cell = kDecimalLimits[static_cast<qsizetype>(random() % kDecimalLimits.size())];
        } else if (cell.startsWith('\'')) {
            cell = '\'' + QString(random() % 2 ? 256 : 70000, 'x') + '\'';
        }
        lines[chosen.line] = values.join(',');
    }
    return lines.join('\n');
}

/// Imports the file and opens, prices and prints each unit of the offer, which then goes. False when it is refused.
/// Imports the file and opens, prices and prints each of its units. A file that is refused says why in one message:
/// `refusalMessages` is how many came.
bool Try(const QString& path, int& refusalMessages)
{
    g_silent.shown = 0;
    const std::optional<ImportResult> imported = ImportOfferta(CDBOfferte(), path, {});
    refusalMessages = imported ? 1 : g_silent.shown;
    if (!imported)
        return false;
    CZELDoc document;
    if (document.Editor().OpenOffer(imported->offerId)) {
        for (const RigheOffertaS& unit : std::vector(document.Offer().units)) {
            if (!document.Editor().OpenUnit(unit.IDOFFERRIGHE))
                continue;
            pricing::OnCalcoloPrezzo(document);
            OfferPrinter(document).PrintUnit();
        }
    }
    if (!DeleteStoredOffer(CDBOfferte(), imported->offerId))
        std::fprintf(stderr, "fuzz_transfer_values: an imported offer cannot be deleted\n");
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool replay = argc >= 4 && qstrcmp(argv[1], "replay") == 0;
    if ((argc != 5 && argc != 6) && !replay) {
        std::fprintf(stderr, "usage: fuzz_transfer_values <seconds> <installation> <seeds> <findings>\n");
        return 2;
    }
    const qint64 seconds = QString(argv[1]).toLongLong();
    const qint64 longestMs = argc == 6 ? QString(argv[5]).toLongLong() : kLongestUserWaitMs;
    const QTemporaryDir home;
    std::filesystem::copy(argv[2], home.path().toStdString(), std::filesystem::copy_options::recursive);
    qputenv("ZELNOR_HOME", home.path().toUtf8());
    SetMessages(&g_silent);
    if (!OpenConfiguration() || !OpenDatabases())
        return 2;
    LoadSharedTables();
    if (replay) {
        for (int n = 3; n < argc; ++n) {
            QElapsedTimer timer;
            timer.start();
            int messages = 0;
            const bool taken = Try(QDir(argv[n]).absolutePath(), messages);
            std::printf("%s: %s in %lld ms\n", argv[n],
                        taken ? "taken" : Format("refused, %d messages", messages).toUtf8().constData(),
                        timer.elapsed());
        }
        CloseInstallation();
        return 0;
    }

    std::vector<QString> seeds;
    std::vector<SeedCells> seedCells;
    const QDir seedFolder(QDir(argv[3]).absolutePath());
    for (const QString& name : seedFolder.entryList({"*.txp"}, QDir::Files)) {
        QFile file(seedFolder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        seeds.push_back(Decoded(file.readAll()));
        seedCells.push_back(CellsOf(seeds.back().split('\n')));
    }
    const QDir findings(QDir(argv[4]).absolutePath());
    QDir().mkpath(findings.path());
    const QString current = findings.filePath("current.txp");
    if (seeds.empty())
        return 2;

    // A file that takes too long is kept, and the run goes on with the next one once this one ends.
    std::atomic<qint64> startedMs = -1;
    std::atomic<bool> done = false;
    QElapsedTimer clock;
    clock.start();
    int hangs = 0;
    int manyMessages = 0; ///< refused files that said why in other than one message
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const qint64 started = startedMs;
            if (started >= 0 && clock.elapsed() - started > 10 * longestMs) {
                std::fprintf(stderr, "fuzz_transfer_values: %s still runs after %lld s\n", qPrintable(current),
                             10 * longestMs / 1000);
                std::abort();
            }
        }
    });

    std::mt19937 random(std::random_device{}());
    long runs = 0;
    long taken = 0;
    qint64 slowest = 0;
    while (clock.elapsed() < seconds * 1000) {
        const size_t seed = random() % seeds.size();
        const QString text = Mutated(seeds[seed], seedCells[seed], random);
        if (!WriteFileAtomically(current, QStringEncoder(QStringEncoder::Utf16LE).encode(text))) {
            std::fprintf(stderr, "fuzz_transfer_values: %s cannot be written\n", qPrintable(current));
            break;
        }
        startedMs = clock.elapsed();
        int messages = 0;
        taken += Try(current, messages) ? 1 : 0;
        const qint64 took = clock.elapsed() - startedMs;
        if (messages != 1) {
            QFile::copy(current, findings.filePath(QString("messages-%1.txp").arg(++manyMessages)));
            std::fprintf(stderr, "fuzz_transfer_values: a refused file gave %d messages\n", messages);
        }
        startedMs = -1;
        slowest = std::max(slowest, took);
        if (took > longestMs) {
            QFile::copy(current, findings.filePath(QString("hang-%1.txp").arg(++hangs)));
            std::fprintf(stderr, "fuzz_transfer_values: a file took %lld ms\n", took);
        }
        ++runs;
    }
    done = true;
    watchdog.join();
    QFile::remove(current);
    CloseInstallation();
    std::printf("fuzz_transfer_values: %ld files in %lld s, %ld of them taken, the slowest %lld ms, %d over %lld ms, "
                "%d refused in other than one message\n",
                runs, seconds, taken, slowest, hangs, longestMs, manyMessages);
    return hangs == 0 && manyMessages == 0 ? 0 : 1;
}
