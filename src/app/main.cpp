#include "app/command_line.h"
#include "app/font_loading.h"
#include "app/message_boxes.h"
#include "app/zel_app.h"
#include "core/product.h"
#include "ui/controls/look.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    if (const std::optional<int> done = RunCommandLineOption(argc, argv))
        return *done;
    const FontSetUp fontconfig;
    const QApplication application(argc, argv);
    const FontLoading fonts;
    // Qt has just given the C library the user's locale, which would put decimal commas into files and formulas.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationVersion(ProgramVersion());
    ApplyLook();

    MessageBoxes messages;
    return CZELApp().Run();
}
