/*
 * Turns doubles into whole ten-thousandths and amounts into text; scaling goes through double and
 * returns by FromDouble, which rounds and bounds the result.
 */
#include "core/money.h"

#include "core/numbers.h"

#include <QLocale>

#include <cmath>

Money Money::FromDouble(double value)
{
    // Leaves room to add a good many of the largest amounts without overflow.
    constexpr double kLargestScaled = 1e17;
    // RoundDecimals gives 0 for NaN and infinity, so the clamped value fits the cast.
    return FromScaled(
        static_cast<qint64>(std::clamp(RoundDecimals(value * kScale, 0), -kLargestScaled, kLargestScaled)));
}

Money Money::operator*(double factor) const
{
    // A factor of 1 skips double, which is inexact beyond 2^53 ten-thousandths.
    return factor == 1 ? *this : FromDouble(ToDouble() * factor);
}

Money Money::operator/(double divisor) const
{
    return FromDouble(SafeDivide(ToDouble(), divisor));
}

Money ConvertCurrency(Money amount, double factor)
{
    return amount * factor;
}

Money DoubleToCurrency(double value)
{
    constexpr double kNoiseInCents = 0.001;
    // 0.29 * 100 comes out just under 29; the added noise keeps trunc from giving 28.
    const double cents = std::trunc(std::abs(value) * 100 + kNoiseInCents);
    return Money::FromDouble(std::copysign(cents, value) / 100);
}

QString FormatCurrency(Money amount)
{
    return FormatCurrency(amount, QLocale());
}

QString FormatCurrency(Money amount, const QLocale& given)
{
    QLocale locale = given;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Rounded before the sign is chosen, so -0.004 shows no minus.
    const double value = RoundDecimals(amount.ToDouble(), 2);
    return (value < 0 ? "-" : "") + locale.toString(std::abs(value), 'f', 2);
}

QString FormatPrice(const QString& symbol, Money amount)
{
    return amount.IsZero() ? QString() : symbol + ' ' + FormatCurrency(amount);
}
