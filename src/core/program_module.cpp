#include "core/program_module.h"

#include <QCoreApplication>

ProgramModule::ProgramModule(const QString& name, QLibrary::LoadHints hints)
    : m_library(QCoreApplication::applicationDirPath() + "/../lib/zelnor/" + name)
{
    m_library.setLoadHints(hints);
}
