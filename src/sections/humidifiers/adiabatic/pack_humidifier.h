#pragma once

#include "model/sections/accessory_ids.h"
#include "sections/humidifiers/adiabatic/adiabatic_humidifier.h"

namespace acc {
inline constexpr int PackLight = 150;
} // namespace acc

namespace val {
inline constexpr int PackOnceThrough = 179;
inline constexpr int PackPump = 180;
inline constexpr int SuppliedPackSeparator = 956; ///< Comes with the pack, from its maker.
} // namespace val

/// The pack that the maker's calculator or the catalogue has given. It is not stored: opening a unit selects it again.
struct PackResult {
    QString CodicePacco;
    int BasePacco = 0; ///< The wetted face, mm.
    int AltezzaPacco = 0;
    double LunghezzaPacco = 0;
    double AltezzaCassette = 0;
    double BaseUmidif = 0; ///< Over the frame and the tank, mm.
    double LenUmidif = 0;
    double AltUmidif = 0;
    double PerditaPacco = 0;   ///< Pa; 0 for none.
    double PesoPacco = -1;     ///< kg
    double PrezzoPacco = -1;   ///< Not above 0 for none.
    double PortataPacco = 0;   ///< m³/h
    double VelocitaPacco = 0;  ///< m/s through the wetted face.
    double EfficienzaSat = 0;  ///< %
    double AcquaEvaporata = 0; ///< l/min
    double AcquaSpurgo = 0;
    double ConsumoTotale = 0;
    QString AttaccoPompa;
    double ConsumoPompa = 0;
    int StadiControllo = 0;
};

/// A humidifier with cassettes of wetted media across the air stream, over a drain tray, fed from the mains or by a
/// recirculating pump, with or without a droplet separator behind them.
class CUmidifPacco : public AdiabaticHumidifier, public PackResult {
public:
    enum class Method { Curve, Calculator, Catalogue };
    static Method CalculationMethod();

    explicit CUmidifPacco(COffer& offer);

    /// The depth, the height and the width of the media, mm.
    double GetLenPacco() const;
    double GetHPacco();
    double GetLungPacco() const;
    bool HasPump() const { return GetValAccessorio(acc::PackWater) == val::PackPump; }

    // Production drawing (pack_production_drawing.cpp)
    void DrawProduction(infoPannelliSezione& module) override;
    double GetSepPosX() override;
    /// The media's heights and widths dimensioned at its faces.
    void AddQuotePacco(infoPannelliSezione& module);
    double GetMarginePacco() const; ///< Beside the media, mm.
    double GetQuotaPacco();         ///< Of the media's lower edge.
    double GetPosXPacco();          ///< Of the media along the section.
    static double GetExtraTelaio(); ///< Under the media: its frame, where the brand draws one.
    static bool HasTelaioPacco();
    bool DisegnaPompa = true; ///< The pump is drawn.
    /// Forgets the selected pack and the air that left it.
    void ClearPack();
    /// The pack is in a return row that may be lowered, which its cassettes must keep as high as the supply row.
    bool KeepsSupplyHeight() const;

    void InitMachine(int machineId) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    void OnAccessoryChanged(int accessory, int value) override;
    double GetVariable(const QString& name) override;
    double GetSaturationEfficiency(double velocity) override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    void CalcSoundAttenuation(double key, bool add = false) override;
    double GetWeight() override;
    int GetUpperClearance() override;
    double DrawSymbol(const SymbolCell& cell) override;

    void BuildWalls(infoPannelliSezione& module) override;
    double GetDoorWidth(double standardWidth) override;
    double GetDoorOpeningWidth(const infoPannelliSezione& module) override;
    double GetDoorPosX(const infoPannelliSezione& module) override;
    double GetAltBac() override;
    int GetSepKind() override;
    int GetNElemCV() override;
    double GetAltElemCV() override;
    QString GetTrayMaterialText() override;

    // The 3-D model (pack_export3d.cpp)

    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    // Texts and prices (pack_offer.cpp)

    QString GetReportField(int field) override;
    QStringList GetDescriptionLines() override;
    void WriteOfferLines(OfferLines& lines) override;
    QString ResolvePriceCode(const QString& placeholder) override;
    void ComputePrice() override;

private:
    bool HasResult() const override;
    int Separator() const { return GetValAccessorio(acc::PackSeparator); }
    /// Its type in the price lists; -1 when it has none.
    int SeparatorType() const;
    bool WasCalculatedForAnotherUnit() const;
    QString WithDepthAndEfficiency(QString text) const;
    QString DepthText() const;
    std::optional<QString> AirField(int field);
    std::optional<QString> WaterField(int field);
    std::optional<QString> FittingField(int field);
    QString SeparatorQuantityText() const;

    // Into `Prices().own`; -1 when there is no such line
    int m_separatorLine = -1;
    int m_packLine = -1;
};
