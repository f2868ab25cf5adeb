/*
 * Declares a humidifier that sprays water from nozzle banks, fed once through or by a pump. The
 * class adds no fields: its answers come from the accessory values, the catalogue and the state of
 * its base classes. Prices must be computed before the offer lines are written, since these read
 * the computed list.
 */
#pragma once

#include "sections/humidifiers/adiabatic/adiabatic_humidifier.h"

namespace acc {
inline constexpr int SprayWater = 71;
inline constexpr int SprayLight = 148;
inline constexpr int SprayStraightener = 214;
inline constexpr int SecondSpraySeparator = 227;
} // namespace acc

namespace val {
inline constexpr int SprayOnceThrough = 192;
inline constexpr int SprayPump = 193;
inline constexpr int WithSprayStraightener = 599;
} // namespace val

/// A chamber in which one or two banks of nozzles spray water into the air, between two droplet separators.
class CUmidifUgelli : public AdiabaticHumidifier {
public:
    explicit CUmidifUgelli(COffer& offer);

    // Any value other than SprayPump counts as no pump, so callers treat it as once-through.
    bool HasPump() const { return GetValAccessorio(acc::SprayWater) == val::SprayPump; }
    bool HasTwoBanks() const { return GetValAccessorio(acc::SprayBanks) == val::TwoSprayBanks; }

    void OnInitMachine() override;
    void OnAccessoryChanged(int accessory, int value) override;
    double GetVariable(const QString& name) override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    void CalcSoundAttenuation(double key, bool add = false) override;
    double GetWeight() override;
    double DrawSymbol(const SymbolCell& cell) override;

    void BuildWalls(infoPannelliSezione& module) override;
    double GetAltBac() override;
    // The same kind whatever separator is chosen.
    int GetSepKind() override { return 2; }
    double GetSepDepth() override;
    int GetNElemCV() override;
    double GetAltElemCV() override;
    QString GetTrayMaterialText() override;

    // Production drawing (spray_production_drawing.cpp)
    void DrawProduction(infoPannelliSezione& module) override;
    double GetSepPosX() override;

    QString GetReportField(int field) override;
    QStringList GetDescriptionLines() override;
    void WriteOfferLines(OfferLines& lines) override;
    void ComputePrice() override;

private:
    /// The banks set the length of the chamber.
    void TakeChamberLength(int banks);
    // Empty for a separator without a quantity of its own.
    QString SeparatorQuantityText() const;
};
