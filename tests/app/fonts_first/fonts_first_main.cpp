// fonts_first before | after | never: the fonts as a program that sets fontconfig up before its QApplication gets
// them ("before", as the program's main() does), as Qt lists them itself at the first need ("after"), and a process
// that ends before it has a QApplication ("never"). Prints the font families, one a line.

#include "app/font_loading.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    std::optional<FontSetUp> fontconfig;
    if (std::strcmp(mode, "before") == 0 || std::strcmp(mode, "never") == 0)
        fontconfig.emplace();
    if (std::strcmp(mode, "never") == 0)
        return 0;
    const QApplication application(argc, argv);
    std::optional<FontLoading> fonts;
    if (fontconfig)
        fonts.emplace();
    WaitForFonts();
    for (const QString& family : QFontDatabase::families())
        std::printf("%s\n", qPrintable(family));
    return 0;
}
