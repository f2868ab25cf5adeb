#pragma once

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

/// What Punker's catalogue gives of one fan of the last search. Powers in W, pressures in Pa, levels in dB(A).
struct PunkerFan {
    QString type; ///< Its name, such as "RZP 450-4"; the size follows the first blank.
    QString series;
    double totalPressure = 0;
    double soundPowerOutletA = 0;
    double soundPowerInletA = 0; ///< 0 when the catalogue gives none.
    double speed = 0;
    double absorbedPower = 0;
    double motorPower = 0;
    double staticEfficiency = 0; ///< %
    double totalEfficiency = 0;
    std::array<double, 2> levels{}; ///< The first two A-weighted octave bands.
};

/// The calls of Punker's catalogue library. For the user-interface thread.
class PunkerLibrary {
public:
    /// Of each octave band from 63 Hz.
    using Spectrum = std::array<double, 1000>;

    virtual ~PunkerLibrary() = default;

    /// 0 when the catalogue in the folder opened.
    virtual int OpenCatalogue(const QString& folder) = 0;
    /// The number of fans for the air flow in m³/h, the static pressure in Pa and the density in kg/m³.
    virtual int Search(double airFlow, double pressure, double density) = 0;
    virtual PunkerFan ReadFan(int index) = 0;
    /// The spectra of a fan at its inlet and its outlet.
    virtual void ReadSpectra(int index, Spectrum& inlet, Spectrum& outlet) = 0;
    /// The curve of the fan of that type at its speed, in air of that density: m³/h against total pressure in Pa,
    /// from the stall to free delivery. Empty for a type that the catalogue lacks.
    virtual std::vector<QPointF> Curve(const QString& type, double speed, double density) = 0;
};

PunkerLibrary& Punker();

/// Puts another library behind Punker(); null brings the built-in one back.
void SetPunkerLibrary(PunkerLibrary* library);
