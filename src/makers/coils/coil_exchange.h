#pragma once

#include <QString>

#include <array>
#include <variant>

// What the coil makers behind the common wrapper library (HIDRIA, TPS, FACO, KFL, HCCOILS) have in common: a hundred
// numbers in, a hundred values out. Both arrays are the caller's. Each maker's header names their places.

using CoilExchangeInput = std::array<double, 100>;

/// One coil as its maker's library describes it.
struct COILMULTIRESULT {
    using Value = std::variant<std::monostate, double, QString>; ///< A slot that was not written is empty.

    Value& operator[](int slot) { return values.at(slot); }
    /// Every answer has something in its first slot.
    bool HasCoil() const { return !std::holds_alternative<std::monostate>(values[0]); }
    double Number(int slot) const
    {
        const double* number = std::get_if<double>(&values.at(slot));
        return number ? *number : 0;
    }
    QString Text(int slot) const
    {
        const QString* text = std::get_if<QString>(&values.at(slot));
        return text ? *text : QString();
    }

    std::array<Value, 100> values;
};
