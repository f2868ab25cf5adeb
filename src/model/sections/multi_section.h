#pragma once

#include "model/sections/base_sect.h"

/// A section made of several, one after the other, such as a filter, a coil and a fan that are sold as one. The
/// catalogue table MULTISEZIONI says which. It stands at one position of the unit and sums up its sub-sections.
class CMultiSezione : public CBaseSect {
public:
    CMultiSezione(COffer& offer, SectionType type);

    /// The types of the sub-sections, in order. The factory makes each and hands it to `AddSubSection`.
    static std::vector<SectionType> Composition(SectionType type);
    void AddSubSection(std::unique_ptr<CBaseSect> section);
    /// Null when it has no fan.
    CBaseSect* GetFanSection() const;

    std::vector<CBaseSect*> SubSections() override;

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    bool HasError() override;
    bool Recalculate(bool skipDamper = false) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    void SetVisibleNumber(int number) override;

    int GetLength() override;
    int GetLowerClearance() override;
    int GetUpperClearance() override;
    ModuleJoin GetModuleJoin(SectionEnd end) override;
    void BuildWalls(infoPannelliSezione& module) override;
    void AddOmegaProfile(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;
    bool NeedsInspection() override { return false; }
    bool HasInspectionDoor(bool forCasing = true) override;
    void DrawProduction(infoPannelliSezione& module) override;

    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    void PropagateAirConditions() override;
    void CalcSoundAttenuation(double key, bool add = false) override;

    Money GetPrice() override;
    priceInfo GetListPrice(int material, bool addBomLines = true) override;
    void AddBomItems(std::vector<elemdistbase>& unitLines) override;
    double GetWeight() override;
    double ComputeProductionTime() override;

    void WritePriceDetail(OfferLines& lines, bool brief) override;
    QStringList GetDescriptionLines() override;
    bool SelectReportTemplate() override;
    void PrintReportGrid(ReportPrinter& printer) override;

    double DrawSymbol(const SymbolCell& cell) override;
    bool GetSymbolFlip(bool flipped) override;

private:
    /// Runs a step of each sub-section with the module's running length at that sub-section's start.
    void WalkModule(infoPannelliSezione& module, void (CBaseSect::*step)(infoPannelliSezione&));

    template <class Result, class Getter>
    Result Sum(Getter getter);

    std::vector<std::unique_ptr<CBaseSect>> m_sections;
};
