/*
 * Cuts the list at each bar and joins every description with its patterns into one Qt name filter,
 * in the order given, skipping a pair with a blank half.
 */
#include "ui/controls/file_filter.h"

QStringList FileDialogFilters(const QString& pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // A last part without a partner, such as the empty one after a closing bar, is never read.
    for (int index = 0; index + 1 < parts.size(); index += 2) {
        QString description = parts[index].trimmed();
        const QString patterns = QString(parts[index + 1]).replace(u';', u' ').simplified();
        if (description.isEmpty() || patterns.isEmpty())
            continue;
        // The dialog takes the patterns from the last parentheses of the description.
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}
