/*
 * Installs Qt's own translation file for the interface language, such as qtbase_de for the code
 * "de", through one shared QTranslator.
 */
#include "ui/controls/toolkit_texts.h"

#include "core/texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QTranslator& ToolkitTexts()
{
    static QTranslator texts;
    return texts;
}

} // namespace

void TranslateToolkit()
{
    // Comes first, so that a failed load does not leave the former language installed.
    ForgetToolkitTexts();
    if (ToolkitTexts().load("qtbase_" + InterfaceLanguage().Code(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&ToolkitTexts());
}

void ForgetToolkitTexts()
{
    QApplication::removeTranslator(&ToolkitTexts());
}
