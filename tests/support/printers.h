/*
 * Lets GoogleTest print a QString in quotes and a Money with four decimals, and lets an output
 * stream take a QString as its bare text.
 */
#pragma once

#include "core/money.h"

#include <QString>

#include <ostream>

// Readable values in the messages of failed assertions.

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
QT_END_NAMESPACE

inline void PrintTo(Money amount, std::ostream* out)
{
    *out << QString::number(amount.ToDouble(), 'f', 4);
}
