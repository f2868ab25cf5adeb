#include "ui/controls/caption.h"

#include "core/format.h"
#include "core/numbers.h"

#include <QLocale>

QString DisplayText(const QString& text)
{
    return WithDecimalSignOf(InterfaceLanguage().Locale(), text);
}

QString DisplayNumber(double value, int decimals)
{
    // In the window's language, ungrouped, so that an edit reads back what it shows.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double rounded = RoundDecimals(value, decimals);
    return locale.toString(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}
