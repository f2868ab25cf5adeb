#pragma once

#include <QString>

#include <optional>

class COffer;
class OfferLines;

enum class EnergyClass { APlus, A, B, C, D, E, NoFan };

/// How much the heat recovery counts. The numbers are stored with a unit whose kind is fixed.
enum class ClimateKind { Heating = 1, Mild = 2, Unknown = 3 };

/// What a unit's energy class rests on. Pressures in Pa.
struct EnergyInputs {
    struct Line {
        double internalDrop = 0;
        double recoveryDrop = 0;
        double fanPressure = 0;  ///< Total.
        double fanPower = 0;     ///< kW
        double faceVelocity = 0; ///< m/s; 0 for a return line that is not there.
        double flow = 0;         ///< m³/s
        bool hasElectricHeater = false;
    };

    Line supply;
    Line exhaust;
    double recoveryEfficiency = 0;           ///< %
    std::optional<double> lowestTemperature; ///< °C, of the air that enters
    double recirculation = 0;                ///< As a share of the supply flow.
    bool hasFan = false;
};

/// The class, with the figures of the last class that was tried.
struct EnergyRating {
    /// By how much the line's pressure exceeds that of the class's reference unit, and the power which that would take.
    struct Line {
        double velocityCredit = 0;
        double recoveryDifference = 0;
        double recoveryCredit = 0;
        double referencePower = 0; ///< kW
    };

    EnergyInputs inputs;
    EnergyClass energyClass = EnergyClass::E;
    ClimateKind kind = ClimateKind::Unknown;
    double climateFactor = 0; ///< Pa for each per cent of recovery efficiency.
    Line supply;
    Line exhaust;
    double powerRatio = 0;

    double ReferencePower() const { return supply.referencePower + exhaust.referencePower; }
};

/// The best class whose reference unit would take no less power than these fans do.
EnergyRating RateEnergy(const EnergyInputs& inputs, std::optional<ClimateKind> fixedKind = {});
EnergyRating CalcoloClasseEnergetica(const COffer& offer);

/// "A+" to "E"; empty for a unit without a fan.
QString EnergyClassName(EnergyClass energyClass);

/// Appends the inputs, the class and its figures to the price detail.
void ScriviClasseEnergetica(const EnergyRating& rating, OfferLines& lines);
