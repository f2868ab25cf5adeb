#include "core/config_file.h"

#include "core/text_tools.h"

#include <QStringList>

ConfigFile ConfigFile::Parse(const QString& text)
{
    ConfigFile file;
    QString prefix;
    int number = 0;
    for (const QString& rawLine : text.split('\n')) {
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;

        if (line.startsWith('[') && line.endsWith(']'))
            prefix = EqualsNoCase(line, "[PRINTOFFER]") ? kReportFieldPrefix : "";
        else if (const qsizetype equals = line.indexOf('='); equals > 0)
            file.entries.push_back(
                {prefix + line.left(equals).trimmed().toUpper(), line.mid(equals + 1).trimmed(), number});
        else
            file.badLines.push_back(number);
    }
    return file;
}
