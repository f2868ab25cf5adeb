// zelnor_bench prepare-start | start | engine | peak-memory: see scripts/bench.sh, which runs them.

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>

int PrepareStart();
int RunStart();
int RunEngineBench();
int RunPeakMemoryBench();

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const char* mode = argc > 1 ? argv[1] : "";
    try {
        if (std::strcmp(mode, "prepare-start") == 0)
            return PrepareStart();
        if (std::strcmp(mode, "start") == 0)
            return RunStart();
        if (std::strcmp(mode, "engine") == 0)
            return RunEngineBench();
        if (std::strcmp(mode, "peak-memory") == 0)
            return RunPeakMemoryBench();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelnor_bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: zelnor_bench prepare-start|start|engine|peak-memory\n");
    return 2;
}
