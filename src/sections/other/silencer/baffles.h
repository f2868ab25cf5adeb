#pragma once

#include "model/sections/section_kinds.h"

/// Parallel sound-absorbing baffles across the unit's width. Lengths in mm.
struct BaffleLayout {
    int m_nSetti = 0; ///< with lateral baffles, the number of air passages
    double m_spessoreSetto = 0;
    double m_spessoreSettoLat = 100;
    double m_distSetti = 0;
    double m_distInizialeSetti = 0; ///< from the side wall to the first baffle
    double m_distSettiLat = 50;
    double m_altezzaSetti = 0;

    /// m/s between the baffles, for an air flow in m³/h; 0 when they leave no passage.
    double PassageVelocity(double width, double airFlow) const;
};

/// A layout that the user can choose.
struct infoSilenziatore {
    BaffleLayout layout;
    OctaveBands bands{};
    double pressureDrop = 0;
    double velocity = 0;
};

/// Of a silencer that the catalogue has no code for, by its baffle length.
OctaveBands BuiltInAttenuation(double length);
double BuiltInPressureDrop(const BaffleLayout& layout, double length, double velocity);
