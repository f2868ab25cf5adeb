// zelnor_start_bench prepare | start: the program's start as scripts/bench.sh times it, in a program that links what
// the program links (start_bench.cpp).

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>

int PrepareStart();
int RunStart();

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "prepare") == 0)
        return PrepareStart();
    if (std::strcmp(mode, "start") == 0)
        return RunStart();
    std::fprintf(stderr, "usage: zelnor_start_bench prepare|start\n");
    return 2;
}
