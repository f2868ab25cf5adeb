// zelnor_bench engine | peak-memory: see scripts/bench.sh, which runs them (and zelnor_start_bench, the start);
// zelnor_bench reprice and zelnor_bench page offer|bare [PDF], the repricing and either side of the page ratio of
// `engine` alone, for a profiler (engine_bench.cpp); zelnor_bench print OFFER COPIES [PDF [warm]], for a profiler
// (print_bench.cpp); zelnor_bench sheets TRANSFER FOLDER, the office's spreadsheets of an offer (sheets_bench.cpp);
// zelnor_bench drawing TRANSFER FOLDER, the units' production drawings (drawing_bench.cpp); zelnor_bench solid
// TRANSFER FOLDER [ROUNDS [turns]], the 3-D model of each unit (solid_bench.cpp); zelnor_bench panel TRANSFER FOLDER,
// the production panel's files of its units (panel_bench.cpp); zelnor_bench order TRANSFER CONNECTION, its job order
// (order_bench.cpp); and zelnor_bench share TRANSFER BLOB TABLE, sharing it through a store (share_bench.cpp).

#include <QApplication>
#include <QString>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>

int RunEngineBench();
int RunPeakMemoryBench();
int RunRepriceBench();
int RunPageBench(bool bare, const QString& copyTo);
int RunPrintBench(const QString& offer, int copies, const QString& copyTo, bool warm);
int RunDrawingBench(const QString& transferFile, const QString& folder);
int RunSheetsBench(const QString& transferFile, const QString& folder);
int RunSolidBench(const QString& transferFile, const QString& folder, int rounds, bool turns);
int RunPanelBench(const QString& transferFile, const QString& folder);
int RunOrderBench(const QString& transferFile, const QString& connection);
int RunShareBench(const QString& transferFile, const QString& blob, const QString& table);

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const char* mode = argc > 1 ? argv[1] : "";
    try {
        if (std::strcmp(mode, "engine") == 0)
            return RunEngineBench();
        if (std::strcmp(mode, "peak-memory") == 0)
            return RunPeakMemoryBench();
        if (std::strcmp(mode, "reprice") == 0)
            return RunRepriceBench();
        if (std::strcmp(mode, "page") == 0 && argc >= 3 &&
            (std::strcmp(argv[2], "offer") == 0 || std::strcmp(argv[2], "bare") == 0))
            return RunPageBench(std::strcmp(argv[2], "bare") == 0, argc > 3 ? argv[3] : "");
        if (std::strcmp(mode, "print") == 0 && argc >= 4)
            return RunPrintBench(argv[2], QString(argv[3]).toInt(), argc > 4 ? argv[4] : "",
                                 argc > 5 && std::strcmp(argv[5], "warm") == 0);
        if (std::strcmp(mode, "drawing") == 0 && argc == 4)
            return RunDrawingBench(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        if (std::strcmp(mode, "panel") == 0 && argc == 4)
            return RunPanelBench(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        if (std::strcmp(mode, "sheets") == 0 && argc >= 4)
            return RunSheetsBench(argv[2], argv[3]);
        if (std::strcmp(mode, "solid") == 0 && argc >= 4)
            return RunSolidBench(argv[2], argv[3], argc > 4 ? QString(argv[4]).toInt() : 1,
                                 argc > 5 && std::strcmp(argv[5], "turns") == 0);
        if (std::strcmp(mode, "order") == 0 && argc == 4)
            return RunOrderBench(argv[2], argv[3]);
        if (std::strcmp(mode, "share") == 0 && argc == 5)
            return RunShareBench(argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelnor_bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(
        stderr,
        "usage: zelnor_bench engine|peak-memory|reprice|page offer [PDF]|page bare|print OFFER COPIES [PDF [warm]]|"
        "sheets TRANSFER FOLDER|drawing TRANSFER FOLDER|solid TRANSFER FOLDER [ROUNDS [turns]]|panel TRANSFER FOLDER|"
        "order TRANSFER CONNECTION|share TRANSFER BLOB TABLE\n");
    return 2;
}
