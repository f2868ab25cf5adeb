#pragma once

#include "core/section_type.h"

#include <array>

/// `IsOneOf(section.GetSectType(), SectionType::Fan, SectionType::Silencer)`; serves for accessory values too.
template <class T, class... Candidates>
constexpr bool IsOneOf(const T& value, const Candidates&... candidates)
{
    return ((value == candidates) || ...);
}

constexpr bool IsMixingBox(SectionType type)
{
    return type >= SectionType::OneWayMixingBox && type <= SectionType::ThreeWayMixingBox;
}

constexpr bool IsHeatRecovery(SectionType type)
{
    return IsOneOf(type, SectionType::PlateExchanger, SectionType::RotaryExchanger);
}

constexpr bool IsHumidifier(SectionType type)
{
    return type >= SectionType::SteamHumidifier && type <= SectionType::SprayHumidifier;
}

constexpr bool IsPlenum(SectionType type)
{
    return IsOneOf(type, SectionType::EmptySection, SectionType::Plenum);
}

constexpr bool IsMultizone(SectionType type)
{
    return IsOneOf(type, SectionType::Multizone, SectionType::MultizoneAlternate);
}

enum class AirLine { Supply = 0, Return = 1 };

/// Sound levels or attenuations in dB, for the octave bands from 63 Hz to 8 kHz.
using OctaveBands = std::array<double, 8>;
