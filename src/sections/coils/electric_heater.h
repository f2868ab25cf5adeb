#pragma once

#include "sections/coils/coil_section.h"

/// Gives the heater's summary a name of its own, as it inherits a coil's too.
class SummarisedHeater : public Summarised<HeaterResults> {
public:
    virtual HeaterResults HeaterSummary() = 0;

protected:
    ~SummarisedHeater() = default;

private:
    HeaterResults SummaryResults() override { return HeaterSummary(); }
};

/// The electric air heater. It stands in the unit like a coil, but is chosen from the catalogue's heaters by its
/// power and stages, and priced from the price list.
class CBatteriaElettricaSect : public CBatteriaSect, public SummarisedHeater {
public:
    static constexpr int kSupplyAccessory = 383;
    static constexpr int kEveryUnit = -1; ///< As the IDMACCHINA of a catalogue row.
    static constexpr int kNoModel = -1;

    explicit CBatteriaElettricaSect(COffer& offer);

    static QString GetCostoKwCode() { return QStringLiteral("COSTOKW"); }

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    void SetOnTop(bool onTop) override;
    void OnMovedToReturnSide() override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;

    double GetVariable(const QString& name) override;
    int GetLength() override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    double DrawSymbol(const SymbolCell& cell) override;
    HeaterResults HeaterSummary() override;

    // The 3-D model
    void Export3D(C3DIntegrator& exporter, int module, double offset) override; ///< electric_heater_export3d.cpp

    QString ResolvePriceCode(const QString& placeholder) override;
    void ComputePrice() override;
    double GetWeight() override;
    void WriteOfferLines(OfferLines& lines) override;

    QStringList GetDescriptionLines() override;
    /// "kW 12.00 2 stages": the power and the number of stages, as the pages give them.
    QString PowerAndStages() const;
    QString GetReportLabel(ReportTag tag) override;
    QString GetReportField(int field) override;

    double potenza = 0; ///< kW
    double DELTA = 0;   ///< Temperature rise, K.
    int nstadi = 0;
    int baseStages = 0;     ///< Those that the heater's price includes.
    int IdBatteria = 0;     ///< The model that the user picked from the list.
    int modelId = kNoModel; ///< The one that the calculation found.
    QString heaterCode;
    bool calculated = false;
    int supplyOption = -1; ///< -1 for 400 V, 1 for 415 V, else 240 V.
    int regulation = 0;

private:
    int PriceMode();
    QString RegulationCode() const;

    Money m_costPerKw;
};
