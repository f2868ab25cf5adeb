#pragma once

#include <QString>

#include <array>
#include <variant>

// What the coil makers behind the common wrapper library (HIDRIA, TPS, FACO, KFL, HCCOILS) have in common: a hundred
// numbers in, a hundred values out. Both arrays are the caller's. Each maker's header names their places.

using CoilExchangeInput = std::array<double, 100>;

/// A maker's answer by slot: a number, a text, or nothing in a slot that the maker did not write.
template <std::size_t Slots>
struct CoilAnswerSlots {
    using Value = std::variant<std::monostate, double, QString>;

    Value& operator[](int slot) { return values.at(slot); }
    bool Has(int slot) const { return !std::holds_alternative<std::monostate>(values.at(slot)); }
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

    std::array<Value, Slots> values;
};

/// One coil as its maker's library describes it.
struct COILMULTIRESULT : CoilAnswerSlots<100> {
    /// Every answer has something in its first slot.
    bool HasCoil() const { return Has(0); }
};
