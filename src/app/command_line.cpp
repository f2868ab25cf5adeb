/*
 * Handles the options that end the program before any window exists; the result is the exit code,
 * or nothing when the start is to go on.
 */
#include "app/command_line.h"

#include "app/cloud_account.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "Usage: zelnor [--cloud-account | --help]\n"
    "\n"
    "Without an option it starts the program.\n"
    "\n"
    "  --cloud-account  reads the name of the company's cloud storage account (first line) and its access key\n"
    "                   (second line) from the standard input, keeps them for this installation, and ends\n"
    "  -h, --help       prints this, and ends\n"
    "\n"
    "Environment:\n"
    "  ZELNOR_HOME      the folder of everything the program writes; else ~/.local/share/zelnor\n";

bool Is(const char* argument, const char* option)
{
    return std::strcmp(argument, option) == 0;
}

} // namespace

std::optional<int> RunCommandLineOption(int argc, char* argv[])
{
    // argc counts the program's name, so 2 means exactly one argument; with more, even --help goes
    // on to the normal start.
    if (argc != 2)
        return std::nullopt;
    if (Is(argv[1], "--help") || Is(argv[1], "-h")) {
        std::fputs(kUsage, stdout);
        // A held 0 still counts as a result: the caller tests whether there is a value, not what
        // it is.
        return 0;
    }
    if (Is(argv[1], "--cloud-account")) {
        // main() has not made its QApplication yet, so this branch makes an application object of
        // its own, without a window system.
        const QCoreApplication application(argc, argv);
        return WriteCloudAccountFromInput();
    }
    return std::nullopt;
}
