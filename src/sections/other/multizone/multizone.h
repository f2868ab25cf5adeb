#pragma once

#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"
#include "model/sections/damper_lines.h"
#include "model/sections/section_selection.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/damper_set.h"

/// A row of MULTIZONA, in mm. Where a value is 0 the unit's own applies.
struct MultizoneSizes {
    int width = 0; ///< Overall.
    int height = 0;
    int length = 0;
    int lengthWithSeparator = 0;
    DamperSize heatingFace;
    DamperSize coolingFace;
};

/// A hot deck above a cold deck, each with its coil and, at the outlet, its damper.
class CMultizonaSect : public CBaseSect {
public:
    explicit CMultizonaSect(COffer& offer);

    CSerrandeSect& HotDamper() { return m_serrande.m_serranda1; }
    CSerrandeSect& ColdDamper() { return m_serrande.m_serranda3; }
    std::array<CBatteriaSect*, 2> Coils() { return {&m_battRiscaldamento, &m_battRaffreddamento}; }
    /// In the order in which they are stored: the two dampers, then the two coils.
    std::vector<CBaseSect*> SubSections() override;

    // Life cycle and air (multizone.cpp)

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    bool HasError() override;
    bool Recalculate(bool onlyTest = false) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    void OnAccessoryChanged(int accessory, int value) override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    double GetDamperDrop(CSerrandeSect& damper, int curve);

    // Casing (multizone_casing.cpp)

    int GetLength() override;
    int GetHeight() override;
    int GetLowerClearance() override;
    Monoblocco GetMonoblocco() override;
    double GetSplitHeight() override;
    double GetWallLength() override;
    double GetAltOmega(CBaseSect* damperHolder = nullptr) override;
    void BuildWalls(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;

    // The sketch (multizone_symbol.cpp)

    double DrawSymbol(const SymbolCell& cell) override;
    /// The hot deck's damper above the cell from `top` to `bottom`, its face at `left`, with its grilles and joint
    /// lined up before it; `inside` for a damper inside the casing, whose parts start a little off the face.
    void DrawSerranda1(QPainter& painter, double left, double top, double bottom, CSerrandeSect& damper, bool inside);
    /// The cold deck's damper in the cell, likewise; its parts go past `right` instead on a section of one pack,
    /// unless `keepBefore`.
    void DrawSerranda3(QPainter& painter, double left, double top, double right, double bottom, CSerrandeSect& damper,
                       bool inside, bool keepBefore);

    // The production drawing (multizone_drawing.cpp)

    void DrawProduction(infoPannelliSezione& module) override;

    // Price and pages (multizone_output.cpp)

    double GetWeight() override;
    void ComputePrice() override;
    void AddBomItems(std::vector<elemdistbase>& unitLines) override;
    double ComputeProductionTime() override;
    void WriteOfferLines(OfferLines& lines) override;
    void PrintReportGrid(ReportPrinter& printer) override;
    QString GetReportField(int field) override;

    // The 3-D model (multizone_export3d.cpp)

    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    static constexpr int kDamperCurve = 6;

    int m_nPartenze = 2; ///< The zones that it serves.
    CBatteriaSect m_battRiscaldamento;
    CBatteriaSect m_battRaffreddamento;
    DamperSet m_serrande;

private:
    /// False for a section that is ordered without its heating coil.
    bool NeedsHeatingCoil() const;
    bool IsInOneBlock();
    void SizeDampers(bool place);
    void FrameHotDamper(infoPannelliSezione& module, int level);
    void BuildLowerPart(infoPannelliSezione& module);
    void BuildFurtherPart(infoPannelliSezione& module);
    /// The dampers of the decks that the module's pass draws.
    void AddCadDampers(infoPannelliSezione& module);

    MultizoneSizes m_datiMultizona;
    std::array<DamperLines, 2> m_damperLines;
};

/// Passes what happens to a multizone on to its coils and dampers.
class MultizoneSelection : public SectionSelection {
public:
    explicit MultizoneSelection(CMultizonaSect& section) : SectionSelection(section), m_zones(section) {}

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    bool OnCalcola() override;

private:
    CMultizonaSect& m_zones;
};
