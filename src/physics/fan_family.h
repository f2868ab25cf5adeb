#pragma once

#include <array>
#include <string>
#include <vector>

/// One size of a fan family.
struct ParametriSerie {
    std::string name;
    double diameter = 0; ///< mm
    double minSpeed = 0; ///< rpm
    double maxSpeed = 0;
};

/// A family of similar fans: the curves of one size at one speed, carried to the others by the fan laws.
///
/// Flows are in m³/h, pressures in Pa, efficiencies in % and powers in kW. `density` is the air's over 1.204 kg/m³.
class CVentolaCentrifuga {
public:
    // Why `FindDutySpeed` found no speed
    static constexpr double kOutsideFlowRange = -2;
    static constexpr double kNoConvergence = -3;
    static constexpr double kTooSlow = -4;
    static constexpr double kTooFast = -5;

    int GetNumModels() const { return static_cast<int>(m_sizeTable.size()); }
    const std::string& GetModelName(int row) const { return m_sizeTable.at(row).name; }
    /// Both answer -1 for a size that the family lacks.
    double GetDiameter(int row) const;
    double GetMaxSpeed(double diameter) const;

    /// The speed at which the size moves the flow against the static pressure, or one of the negative codes.
    double FindDutySpeed(double diameter, double flow, double pressure, double density, int row) const;
    double GetPressure(double flow, double density, double diameter, double speed) const;
    /// Of the air leaving the scroll, m/s.
    double GetOutletVelocity(double flow, int row) const;
    /// ρ v² / 2 at the scroll's outlet, Pa: the velocity pressure that the outlet duct sees, not a fraction of the
    /// square of the velocity through the impeller's circle.
    double GetDynamicPressure(double flow, double density, int row) const;
    double GetEfficiency(double flow, double speed, double diameter) const;
    double GetAbsorbedPower(double flow, double totalPressure, double efficiency) const;
    double GetSoundPower(double diameter, double speed) const;

protected:
    using Polynomial = std::array<double, 10>; ///< From the constant term upward.

    // Of the first size of the table, at the reference speed
    Polynomial m_pressureCoef{};
    Polynomial m_efficiencyCoef{};
    double m_refMinFlow = 0;
    double m_refMaxFlow = 0;
    double m_refSoundPower = 0;
    double m_refSpeed = 0;

    double m_powerConstant = 3.6e6; ///< m³/h times Pa over this is kW.
    /// The scroll's outlet over the impeller diameter squared: about 1.1 for a double-inlet forward-curved fan.
    double m_outletArea = 1.1;
    double m_maxFactor = 1; ///< On the highest flow and the highest speeds.
    std::vector<ParametriSerie> m_sizeTable;

private:
    double SizeRatio(double diameter) const { return diameter / m_sizeTable.at(0).diameter; }
    double ReducedFlow(double flow, double diameter, double speed) const;
};

/// Ferrari's centrifugal range.
class CVentFerrari : public CVentolaCentrifuga {
public:
    CVentFerrari();
};
