/*
 * Locates a module relative to the executable's folder, and sets its load hints before Find()
 * first loads it.
 */
#include "core/program_module.h"

#include <QCoreApplication>

ProgramModule::ProgramModule(const QString& name)
    : m_library(QCoreApplication::applicationDirPath() + "/../lib/zelnor/" + name)
{
#ifndef __SANITIZE_ADDRESS__
    m_library.setLoadHints(QLibrary::DeepBindHint);
#endif
}
