#pragma once

#include "makers/coils/dbm.h"

#include <optional>

class CBatteriaSect;

/// What the catalogue says of a coil beyond its construction.
struct CoilCoefficients {
    using Set = std::array<double, 4>;

    double COEFF1 = 0; ///< The share of the surface that counts in cooling; 0 for all of it.
    double COEFF2 = 0; ///< The same in heating.
    double COEFF5 = 0;
    double F1 = 0;
    double F2 = 0;
    Set dry{};
    Set wet{};
    Set heating{};
    int TUBISALTATI = 0;
};

/// The air and the liquid at which a coil already chosen is rated.
struct CoilOperatingPoint {
    double airTemperature = 0;
    double airHumidity = 0;
    double liquidIn = 0;
    double liquidOut = 0; ///< or the flow, as `liquidKind` says
    dbm::LiquidInput liquidKind = dbm::LiquidInput::Outlet;
    dbm::Humidity humidityKind = dbm::Humidity::Relative;
};

/// The built-in calculation of a water coil: by the maker's library or, in a unit that asks for it, from the table of
/// pre-computed performances. Either answers for all the section's coils together.
class BuiltInCoil {
public:
    BuiltInCoil(CBatteriaSect& coil, const CoilCoefficients& coefficients) : m_coil(coil), m_coefficients(coefficients)
    {
    }

    /// Calculates the coil that the section asks for; its results are left cleared.
    std::optional<dbm::Output> Design();
    /// Makes an answer of Design() the section's coil.
    void Store(const dbm::Output& output);
    /// Takes what the chosen coil does at another point: its capacity, air and liquid.
    void StorePerformance(const dbm::Output& output);
    /// Rates the section's chosen coil at another point. The table knows only outlet temperatures, and heating.
    std::optional<dbm::Output> Rate(const CoilOperatingPoint& point);

    dbm::Input PreparaDatiDBM() const;
    /// Also decides whether the coil is split.
    dbm::Input PreparaDatiTabella();

private:
    dbm::Input LibraryInput(const CoilOperatingPoint& point) const;
    dbm::Input TableInput(const CoilOperatingPoint& point) const;
    dbm::Input TableCheckInput(const CoilOperatingPoint& point);
    void PutTableSize(dbm::Input& input);
    void PutTableTube(dbm::Input& input);
    std::optional<dbm::Output> LookUp(const dbm::Input& input, bool heating);
    std::optional<dbm::Output> SearchCircuits(dbm::Input input);
    void StoreExtended(const dbm::Output& output);

    CBatteriaSect& m_coil;
    const CoilCoefficients& m_coefficients;
};

// Values of an input in the table layout.
int DbmFrameCode(int frame);
int DbmSeparatorCode(int separator);
/// That of one of the section's coils.
void PutDbmAirFlow(const CBatteriaSect& coil, dbm::Input& input);

/// The operating point that the coil is designed for.
CoilOperatingPoint DesignPoint(const CBatteriaSect& coil);
/// These separators are part of the coil: with another one, it has to be calculated again.
constexpr bool IsBuiltInSeparator(int type)
{
    return type >= 40 && type <= 42;
}
