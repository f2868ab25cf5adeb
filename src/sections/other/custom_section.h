#pragma once

#include "sections/other/plain_section.h"

#include <array>

/// A section for a component that the catalogue does not have. The user types its description (`m_name`), length
/// (`m_length`), price, weight and pressure drop, and a few lines for the offer.
class CCustomSect : public PlainSection {
public:
    static constexpr int kLineCount = 12;
    static constexpr int kLongestText = 255;

    explicit CCustomSect(COffer& offer);

    void InitMachine(int machineId) override;
    bool IsInitialized() override { return m_initialised && !HasError(); }
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;

    int GetLength() override { return m_length; }
    double GetLenBac() override { return m_length; }
    double GetWeight() override { return CBaseSect::GetWeight() + m_peso; }
    double GetPressureDrop(AirLine = AirLine::Supply) override { return m_dp; }
    bool CanEndModule(double moduleLength, int sectionCount) override;

    void ComputePrice() override;
    void WriteOfferLines(OfferLines& lines) override;
    QString GetReportField(int field) override;
    double DrawSymbol(const SymbolCell& cell) override;

    // custom_section_production_drawing.cpp
    /// A drain tray as long as the section where it has one, or in a unit of the hygienic execution.
    void DrawProduction(infoPannelliSezione& module) override;

    double m_prezzo = 0; ///< As offered: the multiplier is in it already.
    double m_peso = 0;   ///< Besides that of the casing.
    double m_dp = 0;
    std::array<QString, kLineCount> m_acc;
};
