#include "ui/controls/caption.h"

#include "core/numbers.h"

QString DisplayNumber(double value, int decimals)
{
    const double rounded = RoundDecimals(value, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}
