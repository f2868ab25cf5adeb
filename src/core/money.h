#pragma once

#include <QString>

#include <compare>

class QLocale;

/// An amount of money, exact to four decimals. Which currency it is in is the holder's business.
class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money FromUnits(qint64 units) { return FromScaled(units * kScale); }
    static constexpr Money FromScaled(qint64 tenThousandths)
    {
        Money amount;
        amount.m_scaled = tenThousandths;
        return amount;
    }
    /// Rounds to four decimals. Infinity and NaN give zero.
    static Money FromDouble(double value);

    constexpr qint64 Scaled() const { return m_scaled; }
    constexpr double ToDouble() const { return static_cast<double>(m_scaled) / kScale; }
    constexpr bool IsZero() const { return m_scaled == 0; }
    constexpr bool IsNegative() const { return m_scaled < 0; }

    constexpr auto operator<=>(const Money&) const = default;
    constexpr Money operator-() const { return FromScaled(-m_scaled); }
    constexpr Money operator+(Money other) const { return FromScaled(m_scaled + other.m_scaled); }
    constexpr Money operator-(Money other) const { return FromScaled(m_scaled - other.m_scaled); }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }
    Money operator*(double factor) const;
    /// A division by zero gives zero.
    Money operator/(double divisor) const;

private:
    qint64 m_scaled = 0;
};

/// The amount times an exchange rate, a discount factor or a quantity, with all four decimals kept.
Money ConvertCurrency(Money amount, double factor);

/// Whole units and cents: the rest is cut off, after adding a thousandth of a cent against binary noise.
Money DoubleToCurrency(double value);

constexpr double CurrencyToDouble(Money amount)
{
    return amount.ToDouble();
}

/// Two decimals with the user's separators and no symbol. For people to read, never for files.
QString FormatCurrency(Money amount);
/// In the way of that locale, as a page in its language writes it.
QString FormatCurrency(Money amount, const QLocale& locale);

/// "€ 1.234,50", or an empty text for a zero amount.
QString FormatPrice(const QString& symbol, Money amount);
