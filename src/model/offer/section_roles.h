#pragma once

#include "model/offer/unit_state.h"

#include <optional>

// What the unit's layout needs to know of some families of sections. The family's section class derives from the role
// as well as from CBaseSect.

class FanRole {
public:
    static constexpr int kPlugFan = 3;

    /// The kind of impeller.
    virtual int LayoutCode() const = 0;
    /// How the fan is turned in its section. With 2 and 4 its door serves no neighbour; 2 needs no plenum after it.
    virtual int LayoutCode2() const = 0;
    /// The user has turned it to blow towards the start of the unit.
    virtual bool IsInverted() const = 0;
    /// It blows through the roof, into the sections that follow.
    virtual bool BlowsUpwards() const = 0;
    /// Its line has to be calculated before the supply line when a unit is opened.
    virtual bool HasLineMark() const = 0;
    /// The nominal impeller diameter and the longer side of the outlet, mm; 0 while no fan is chosen.
    virtual int FanSize() const = 0;
    virtual int OutletSize() const = 0;

protected:
    ~FanRole() = default;
};

class CoilRole {
public:
    /// The finned face, mm; 0 while no coil is chosen.
    virtual int CoilWidth() const = 0;
    virtual int CoilHeight() const = 0;
    /// For a run-around coil: it takes heat from its air, and it has a drain tray.
    virtual bool WorksInCooling() const { return false; }
    virtual bool IsMarkedForTray() const { return false; }
    /// A return section has just been put after the coil, which now treats other air.
    virtual void OnMovedToReturnSide() {}

protected:
    ~CoilRole() = default;
};

/// A section that may warm the air for a heater after it: a coil, or a heat recovery with its supply side.
class HeatSourceRole {
public:
    /// The air that leaves it in winter; nothing when it does not heat. A cooling coil heats in its verification.
    virtual std::optional<AirCondition> HeatedAir() const = 0;

protected:
    ~HeatSourceRole() = default;
};

/// A humidifier, or a heat recovery with its supply side: what the coils after it take as their inlet.
class AirOutletRole {
public:
    /// Nothing while it is not calculated for that season.
    virtual std::optional<AirCondition> OutletAir(bool summer) const = 0;

protected:
    ~AirOutletRole() = default;
};
