#pragma once

#include <QLibrary>

/// One of the program's own modules, loaded at the first call that needs it. A module holds what needs libraries that
/// every start would otherwise pay to load and link (the modelling kernel, the spreadsheet writer, the network), and
/// it lies in lib/zelnor beside the program's folder, in the build as once installed. Any thread may call it.
///
/// A module's libraries look for their symbols among themselves first: otherwise each of their references is looked
/// for in every library of the program before theirs, which for the modelling kernel's or the cipher library's tens
/// of thousands was most of loading them. The address sanitizer refuses that, and its build loads them plainly.
class ProgramModule {
public:
    explicit ProgramModule(const QString& name);

    /// The entry of that name, loading the module first; null where either cannot be found, and ErrorString() says
    /// why.
    template <typename Entry>
    Entry Find(const char* entry)
    {
        return reinterpret_cast<Entry>(m_library.resolve(entry));
    }
    QString ErrorString() const { return m_library.errorString(); }

private:
    QLibrary m_library;
};
