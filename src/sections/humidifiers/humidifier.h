#pragma once

#include "core/database.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "physics/gas.h"

namespace acc {
inline constexpr int PackSeparator = 68;
inline constexpr int SpraySeparator = 73;
inline constexpr int SteamSeparator = 80;
inline constexpr int SteamPorthole = 97;
inline constexpr int SprayPorthole = 99;
inline constexpr int PackPorthole = 101;
inline constexpr int PackDepth = 118;
inline constexpr int SprayBanks = 165;
} // namespace acc

namespace val {
inline constexpr int NoPackSeparator = 902;
inline constexpr int NoSteamSeparator = 565;
inline constexpr int NoSteamPorthole = 264;
inline constexpr int SteamPorthole = 265;
inline constexpr int NoSprayPorthole = 268;
inline constexpr int SprayPorthole = 269;
inline constexpr int NoPackPorthole = 272;
inline constexpr int PackPorthole = 273;
inline constexpr int Pack75 = 2057;
inline constexpr int Pack100 = 308;
inline constexpr int Pack125 = 2058;
inline constexpr int Pack150 = 594;
inline constexpr int Pack200 = 309;
inline constexpr int Pack300 = 689;
inline constexpr int OneSprayBank = 444;
inline constexpr int TwoSprayBanks = 445;
} // namespace val

/// What the steam, pack and spray humidifiers share: the air across the section and the two ways of wetting it, the
/// stored row, the drain tray and the droplet separator.
class CUmidificatore : public CBaseSectGrid, public AirOutletRole {
public:
    /// Moist air is always reckoned at this pressure, bar.
    static constexpr double kAirPressure = CGas::kRoundedPressure;

    // The air (humidifier_air.cpp)

    /// Takes the air that leaves the nearest heater upstream, else the unit's design air.
    void FindInletAir();
    /// Wets the air at constant enthalpy, by `DeltaX` or else by `Efficienza`. False when the air cannot take it.
    bool CalcOutletAir(bool useDeltaX);
    /// Adds `DeltaX` at constant temperature, as steam does. False, with no outlet air, beyond saturation.
    bool CalcLeavingAir();
    double GetMinInletTemp() const;
    double GetMaxInletTemp() const;
    bool IsWithinLimits(double temperature) const;
    /// The unit checks temperatures, and the outlet air is outside the limits of the section's type.
    bool BreaksOutletLimits() const;
    void ClearResults(bool keep);
    double GetSaturationEfficiency(double velocity) override;
    void PropagateAirConditions() override;
    std::optional<AirCondition> OutletAir(bool summer) const override;

    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    bool CanEndModule(double moduleLength, int sectionCount) override;
    bool HasDoorAccessory() override;
    bool SelectReportTemplate() override;

    // Drain tray and droplet separator (humidifier_tray.cpp)

    virtual bool HasSeparator() const;
    CBaseSect* GetDrainTraySection(bool second = false) override;
    double GetLenBac() override;
    double GetSepHeight() override;
    double GetVariable(const QString& name) override;
    enum class SepModule { Across = 1, Width = 2, Up = 3, Height = 4 };
    /// How a factory-built separator is split over the coil face; 0 for a separator of another make.
    int GetSepModules(SepModule what) const;
    /// The tray guide, the tray, the separator's frame and its closing profile (humidifier_part_profiles.cpp).
    void DrawPartProfile(const CQuotaLamiera& part, double bend, PartProfile& profile) override;

    // Production drawing (humidifier_production_drawing.cpp)

    /// The drain tray, the droplet separator and the door, after what each kind draws of its own.
    void DrawProduction(infoPannelliSezione& module) override;
    /// Where the separator stands along the section, mm from its start; 0 for the kind's own place.
    virtual double GetSepPosX() { return 0; }
    /// The water pump at `x` along the module: from the side at `sideY`, and in the plan by the door's wall.
    void AddPumpBlocks(infoPannelliSezione& module, double x, double sideY);

    // The 3-D model (humidifier_export3d.cpp)
    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    double TempIn = 0; ///< °C
    double UmRel = 0;  ///< %
    double TempOut = 0;
    double UmOut = 0;
    double UmRichiesta = 0;
    double DeltaX = 5;     ///< g of water per kg of dry air
    double FattSic = 0;    ///< %, taken off the humidification
    double Efficienza = 0; ///< of saturation, a fraction
    bool CalcolaUscita = true;
    bool RisultatoValido = false;
    double PerditaSeparatore = 0;
    double ConsumoAcqua = 0; ///< l/h
    bool VascaSeparatore = false;

    // The air flow and the inner size that the last calculation was made for
    double PortataCalcolo = 0;
    double BaseCalcolo = 0;
    double AltezzaCalcolo = 0;

protected:
    CUmidificatore(COffer& offer, SectionType type, const QString& layout);

    /// The section's own columns of SEZIONE_UMIDVAPORE, and their way back.
    virtual SqlFields SaveUmidVapore() const;
    virtual void LoadUmidVapore(const Row& row);

    /// The section has a separator, and the brand prices it as a part of its own.
    bool PricesSeparator() const;
    /// Of a separator type of the price lists; nothing is weighed or priced for a type of 0 or less.
    double SeparatorWeight(int separatorType);
    std::optional<priceInfo> SeparatorLine(int separatorType);
    /// The blades at a pitch in mm, in metres; and the sheet of a three-bend separator, in m².
    double SeparatorBladeLength(int pitch) const;
    double SeparatorSheetArea() const;

    /// The row with the panel area and the price of the sheet metal, where the brand shows it.
    void WritePanelArea(OfferLines& lines, const priceInfo& sheetMetal);
    /// The material of the unit's drain trays, in the print language.
    QString TrayMaterialName() const;
    /// The fields that read the same for every humidifier: air flow apart, those of the tray and the pressure drops.
    std::optional<QString> CommonReportField(int field);
    static QString TemperatureText(double value);
    static QString HumidityText(double value);
};
