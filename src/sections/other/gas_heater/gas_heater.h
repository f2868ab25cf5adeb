#pragma once

#include "model/sections/base_sect.h"
#include "sections/other/gas_heater/burner.h"

namespace acc {
inline constexpr int BurnerExchanger = 274;
inline constexpr int BurnerStage = 275;
inline constexpr int BurnerCompartment = 278;
inline constexpr int BurnerFlue = 296;
} // namespace acc

namespace val {
inline constexpr int PlainExchanger = 989;   ///< "ME1"; it does not stand condensation
inline constexpr int BeforeFirstStage = 990; ///< a stage's value is this plus its number
inline constexpr int WithBurnerCompartment = 999;
inline constexpr int NoBurnerCompartment = 1000;
inline constexpr int WithFlue = 1017;
} // namespace val

/// A section in which a gas burner heats the air through its combustion chamber. Only the request is stored: the
/// burner is selected again when the unit is opened.
class CGasHeater : public CBaseSect {
public:
    enum class Request { Power = 1, OutletTemperature = 2 };

    /// What a selection has found.
    struct Result {
        Burner burner;
        BurnerModules modules;
        double m_potenzaBruciatore = 0; ///< kW; 0 while there is no valid selection
        double m_potenzaRichiesta = 0;
        double m_tgout = 0;
        double m_urOut = 0;
        QString m_modello;
        QString m_descrSelezione;
    };

    explicit CGasHeater(COffer& offer);

    /// Takes the air that leaves the nearest heater upstream, else the unit's design air.
    void SetInletAirConditions();
    void ResetSelection() { result = {}; }
    bool HasPlainExchanger() const { return GetValAccessorio(acc::BurnerExchanger) == val::PlainExchanger; }
    /// Notes the unit that a selection is made for; a change of it voids the selection.
    void NoteUnit();

    void InitMachine(int machineId) override;
    bool IsInitialized() override { return m_initialised && !HasError() && result.m_potenzaBruciatore > 0; }
    double AdjustLength(double length) override { return length; }
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    /// The burner is shipped in the section, so its weight counts with the casing's.
    double GetWeight() override { return IsInitialized() ? CBaseSect::GetWeight() + result.burner.PESO : 0; }
    void BuildWalls(infoPannelliSezione& module) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    /// Stored with or without a selection, so that a unit saved before its burner is chosen keeps the section and
    /// its request.
    bool Save(const SaveContext& context) override;

    // gas_heater_output.cpp
    void ComputePrice() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    double GetVariable(const QString& name) override;
    QString GetReportField(int field) override;
    QString GetReportLabel(ReportTag tag) override;
    void WriteOfferLines(OfferLines& lines) override;

    // gas_heater_production_drawing.cpp
    void DrawProduction(infoPannelliSezione& module) override;

    // gas_heater_export3d.cpp
    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    double m_tgin = 0;
    double m_urIn = 0;
    Request m_tipoPotenza = Request::OutletTemperature;
    double m_potenza = 30; ///< kW or °C
    QString m_modSel;      ///< the model that the user has picked, where the user picks it
    QStringList m_models;  ///< those that the catalogue offers for the unit's size
    double m_portataAria = 0;
    Result result;

private:
    int m_baseSel = 0;
    int m_altSel = 0;
    int m_configUnita = -1;
};
