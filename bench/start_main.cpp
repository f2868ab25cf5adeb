// zelnor_start_bench prepare | start: the program's start as scripts/bench.sh times it, in a program that links what
// the program links (start_bench.cpp).

#include "app/font_loading.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>

int PrepareStart();
int RunStart();

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    const bool start = std::strcmp(mode, "start") == 0;
    // A start sets fontconfig up as the program's main() does, from before the QApplication.
    std::optional<FontSetUp> fontconfig;
    if (start)
        fontconfig.emplace();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (std::strcmp(mode, "prepare") == 0)
        return PrepareStart();
    if (start)
        return RunStart();
    std::fprintf(stderr, "usage: zelnor_start_bench prepare|start\n");
    return 2;
}
