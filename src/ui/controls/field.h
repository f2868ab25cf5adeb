#pragma once

#include "core/money.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <type_traits>

template <class T>
concept NumberLike = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_const_v<T>;

/// Where a control's value lives: a variable, which must outlive the control, or a getter and a setter.
/// A numeric control takes a variable of any numeric or enumeration type.
template <class T>
struct Field {
    template <class Getter, class Setter>
    Field(Getter getter, Setter setter) : get(getter), set(setter)
    {
    }

    Field(T& variable) : Field([&variable] { return variable; }, [&variable](const T& value) { variable = value; }) {}

    template <NumberLike Stored>
    requires(NumberLike<T> && !std::same_as<T, Stored>) Field(Stored& variable)
        : Field([&variable] { return static_cast<T>(variable); },
                [&variable](T value) { variable = Narrow<Stored>(value); })
    {
    }

    Field(Money& variable) requires std::same_as<T, double>
        : Field([&variable] { return CurrencyToDouble(variable); },
                [&variable](T value) { variable = Money::FromDouble(value); })
    {
    }

    std::function<T()> get;
    std::function<void(const T&)> set;

private:
    template <class Stored>
    static Stored Narrow(T value)
    {
        if constexpr (std::is_floating_point_v<T> && std::is_integral_v<Stored>) {
            using Limits = std::numeric_limits<Stored>;
            return static_cast<Stored>(std::clamp<long double>(std::round(value), Limits::min(), Limits::max()));
        } else {
            return static_cast<Stored>(value);
        }
    }
};
