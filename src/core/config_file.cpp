#include "core/config_file.h"

#include "core/text_tools.h"

ConfigFile ConfigFile::Parse(const QString& text)
{
    // Cut as views of the text: a start reads some four hundred settings, and a copy of each line was most of it.
    ConfigFile file;
    QString prefix;
    int number = 0;
    for (const QStringView rawLine : QStringView(text).tokenize(u'\n')) {
        ++number;
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;

        if (line.startsWith(u'[') && line.endsWith(u']')) {
            prefix = line.compare(u"[PRINTOFFER]", Qt::CaseInsensitive) == 0 ? kReportFieldPrefix : "";
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            // Nearly every setting has no prefix, and keeps its name as it is.
            QString name = InCapitals(line.left(equals).trimmed());
            file.entries.push_back({prefix.isEmpty() ? std::move(name) : prefix + name,
                                    line.sliced(equals + 1).trimmed().toString(), number});
        } else {
            file.badLines.push_back(number);
        }
    }
    return file;
}
