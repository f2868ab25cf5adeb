#pragma once

#include "core/texts.h"
#include "model/offer/document.h"
#include "model/offer/unit_state.h"
#include "model/sections/base_sect.h"

#include <QString>

#include <optional>
#include <stdexcept>

/// What a unit is designed for: its air flows, m³/h, and the outdoor air in summer and winter with the room air that
/// comes back.
struct UnitDuty {
    int supplyFlow = 0;
    int returnFlow = 0; ///< 0 for a unit without return air
    AirCondition summerOutdoor{30, 50};
    AirCondition winterOutdoor{-5, 80};
    AirCondition summerRoom{26, 50};
    AirCondition winterRoom{20, 50};
};

/// What a coil is asked for, °C. A refrigerant coil evaporates or condenses at `liquidIn`; an evaporator's plant
/// condenses at `liquidOut`, and a condenser's pressure follows from its temperature.
struct CoilDuty {
    double outlet = 0;
    double liquidIn = 0;
    double liquidOut = 0;
    std::optional<AirCondition> inlet;
};

/// A unit of a sample offer, built as a user builds one: the wizard sizes it, sections are added in the order of the
/// air, and each is calculated in turn. Every step that fails throws, so that no half-made offer is written.
class SampleUnit {
public:
    explicit SampleUnit(CZELDoc& document) : m_document(document), m_offer(document.Offer()) {}

    /// Gives the new unit of the modular series the size that the wizard proposes for the duty.
    void Size(const UnitDuty& duty);
    CBaseSect& Add(SectionType type, bool onTop = false);
    /// The same for a section whose add tells the user what the sample means to show: that message is taken, its
    /// absence is a fault, and any other message stays one.
    CBaseSect& AddTelling(SectionType type, TextId told);

    /// Calculates a coil to its duty, for the air that the unit hands it unless the duty gives the inlet air.
    void CalculateCoil(CBaseSect& coil, const CoilDuty& duty);
    /// Adds steam, kg/h, to the air that leaves the heater upstream.
    void CalculateSteam(CBaseSect& humidifier, double steamFlow);
    /// Lets the outdoor damper of a mixing box take `outdoorFlow` m³/h, and the room air the rest.
    void CalculateMixing(CBaseSect& box, double outdoorFlow);
    /// A fan against the static pressure, Pa, of the ducts that it serves. Of the fans that the selection lists, the
    /// one that it proposes, unless that one needs a larger casing and another does not.
    void CalculateFan(CBaseSect& fan, double externalPressure);
    /// Any other section: its selection's "Calcola".
    void Calculate(CBaseSect& section);

    /// Recomposes the modules, prices the unit, and saves it as the offer's next unit.
    void PriceAndSave(const QString& reference);

private:
    CZELDoc& m_document;
    COffer& m_offer;
};

/// What a step that failed was doing.
class SampleError : public std::runtime_error {
public:
    explicit SampleError(const QString& what) : std::runtime_error(what.toStdString()) {}
};
