#pragma once

#include "model/sections/base_sect.h"
#include "model/sections/damper_accessories.h"
#include "model/sections/damper_lines.h"

#include <array>

/// Which of the dampers of a mixing box an object stands for.
enum class MixingRole { Box = 1, FirstSubDamper = 2, SecondSubDamper = 3 };

/// A mixing box with one, two or three dampers. The box is its own first damper, and owns the others as sub-dampers:
/// objects of this class that are not in the unit's list of sections.
///
///     box          its own damper   m_pCamera2                          m_pCamera3
///     one-way      intake           -                                   -
///     two-way      recirculation    outdoor air (typed as three-way)    -
///     three-way    return side      recirculation (MixingSubDamper)     supply side (typed as three-way)
///
/// The type alone therefore does not tell a three-way box from a sub-damper.
class CCamereMiscela : public CBaseSectGrid {
public:
    CCamereMiscela(COffer& offer, SectionType type, bool createSubDampers = true);

    // The group (mixing_box.cpp)

    std::vector<CBaseSect*> SubSections() override;
    /// The box and its sub-dampers.
    std::vector<CCamereMiscela*> Dampers();
    bool IsSubDamper() override { return m_pCameraPrincipale != nullptr; }
    bool SharesDamperWith(CBaseSect& other) override;
    /// The box of a sub-damper; else this one.
    CCamereMiscela& Box() { return m_pCameraPrincipale ? *m_pCameraPrincipale : *this; }
    /// The sub-damper through which outdoor air enters; null in a one-way box.
    CCamereMiscela* OutdoorDamper() const { return m_pCamera3 ? m_pCamera3.get() : m_pCamera2.get(); }
    /// A three-way box that stands beside the heat recovery, and so reaches over both air lines.
    bool IsDisplaced() const;
    /// Its outer dampers lie one above the other.
    bool SpansBothRows() const;
    SectionType GetIdSezione() override;
    TextId PlacedNameId() const override;
    const DamperAccessories& OwnAccessories() const { return AccessoriesOfDamper(GetSectType()); }
    bool Has(DamperAccessories::Choice choice) const { return GetValAccessorio(choice.accessory) == choice.value; }
    /// The value of this damper's position accessory.
    int DamperPosition() const { return GetValAccessorio(OwnAccessories().position); }
    bool IsOpeningOnly() const { return Has(OwnAccessories().openingOnly); }

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    void SetOnTop(bool onTop) override;
    void OnAccessoryChanged(int accessory, int value) override;
    void SetupAccessoryCell(int accessory, int value) override;
    void SetVerticale(bool vertical);
    /// What is left of the supply air after the design's outdoor air, within what the box can recirculate, m³/h.
    double DesignRecirculation() const;
    double MostRecirculation() const;
    /// Gives each damper its share of the design's air flows.
    void UpdateAirFlows();
    double ComputeProductionTime() override;

    // The 3-D model (mixing_box_export3d.cpp)
    void Export3D(C3DIntegrator& exporter, int module, double offset) override;
    /// Adds this damper holder's dampers, on the face that its position accessory names, `x` along the module.
    void AddSerranda3D(double x, int module, C3DIntegrator& exporter);
    /// Adds the damper between the two modules of a box in two rows to the first one, `x` along it.
    void AddMiddleDamper3D(double x, int module, C3DIntegrator& exporter);
    /// Adds the flexible joint of a one-way box's damper, `x` along the module.
    void AddGiuntoAntivibrante3D(double x, const infoSerranda& record, int module, C3DIntegrator& exporter);

    bool CheckReportSeries();
    double GetVariable(const QString& name) override;
    bool GetSymbolFlip(bool flipped) override;

    // Air and sound (mixing_box_air.cpp)

    /// Through this object's own dampers, m/s; 0 while they have no size.
    double DamperVelocity() const;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    void CalcSoundAttenuation(double key, bool add = false) override;

    // Sizing and placing the dampers (mixing_box_dampers.cpp)

    bool Recalculate(bool quick = false) override;
    /// The first pass sizes the dampers, the final one places them.
    void SizeDampers(bool final);
    void PlaceMixingDampers(CCamereMiscela* holder, int position, bool apply);
    void ConfigureDamper(CBaseSect& holder, DamperFace face, const DamperRequest& request) override;

    // The production drawing (mixing_box_drawing.cpp)

    void DrawProduction(infoPannelliSezione& module) override;
    /// Places the damper of `holder` in its face, or in the one that `faceOverride` names (-1 or 0 its own, 2 the end,
    /// 4 the top, 3 or -99 the side, -98 the bottom), and draws it; `split` marks a damper at the level between the
    /// lower and the upper part of the box.
    void DrawDamperProduction(CCamereMiscela& holder, infoPannelliSezione& module, int faceOverride, bool split,
                              bool internal);
    void DrawStackedParts(const DamperRect& r, int kind, CBaseSect& damper, infoPannelliSezione& module,
                          bool split) override;
    void AddCadFlangiaSerranda(infoPannelliSezione& module, CBaseSect& damper, const DamperRect& r, int face,
                               bool internal, int sectionPosition) override;
    double AdjustDamperPanelPos(double position, int mode) override;
    /// The x of a damper at the split level; no box moves it.
    virtual double AdjustDamperPos(double position);

    // Dimensions, modules and door (mixing_box_geometry.cpp)

    int GetLength() override;
    int GetHeight() override;
    int GetUpperClearance() override;
    double GetBaseOmega() override;
    double GetAltOmega(CBaseSect* damperHolder = nullptr) override;
    int GetMixingArrangement() override;
    Monoblocco GetMonoblocco() override;
    /// A three-way box that is shipped as a front and a rear part; `GetWallLength` is then that of the front one.
    bool IsCutAcross();
    double GetWallLength() override;
    double GetSplitLengthFirst() override;
    double GetSplitLengthSecond() override;
    double GetSplitHeight() override;
    /// The height at which the upper part of a three-way box begins.
    double GetSplitDamperLevel();
    bool CanEndModule(double moduleLength, int sectionCount) override;
    ModuleJoin GetModuleJoin(SectionEnd end) override;
    bool HasWallOnFace(int wall, const infoPannelliSezione& module) override;
    bool HasInspectionDoor(bool forCasing = true) override;
    double GetDoorWidth(double standardWidth) override;
    double GetDoorOpeningWidth(const infoPannelliSezione& module) override;
    double GetDoorPosX(const infoPannelliSezione& module) override;
    std::optional<Stretch> GetDoorZone(const infoPannelliSezione& module) override;
    double GetFrontOffset() override { return 0; }

    // Walls and the panels of the openings (mixing_box_walls.cpp, mixing_box_panels.cpp)

    /// A three-way box whose two rows are modules of their own.
    bool IsInTwoRows();
    /// Of such a box, the damper whose opening its first module's end wall has: the supply side's where the return
    /// line runs on top, else the box's own. The second module has the other one's.
    CCamereMiscela& FirstModuleDamper();
    CCamereMiscela& SecondModuleDamper();
    /// Of the opening between those two modules, from the start of the box.
    double MiddleOpeningLength() const;
    void BuildWalls(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;

    // Price and weight (mixing_box_price.cpp)

    void ComputePrice() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    QString MapPriceCode(const QString& code) override;
    /// Of this object's own damper.
    ServoCodes GetServoCodes();
    double GetWeight() override;
    double GetRecirculationShare() override;
    void WriteOfferLines(OfferLines& lines) override;

    // The price office's damper cost workbook (damper_cost_workbook.cpp)

    /// The price runs it first while the profile asks for it.
    static bool WantsDamperCosts();
    static void ExportCostiSerrande();

    // Pages and sketch (mixing_box_report.cpp, mixing_box_symbol.cpp)

    bool SelectReportTemplate() override;
    QString GetReportField(int field) override;
    QString GetReportLabel(ReportTag tag) override;
    QStringList GetDescriptionLines() override { return {}; }
    double DrawSymbol(const SymbolCell& cell) override;

    std::unique_ptr<CCamereMiscela> m_pCamera2;
    std::unique_ptr<CCamereMiscela> m_pCamera3;
    CCamereMiscela* m_pCameraPrincipale = nullptr; ///< The box of a sub-damper.
    MixingRole m_ruolo = MixingRole::Box;

    double m_portata = 0;    ///< m³/h that are mixed.
    double m_portataDim = 0; ///< m³/h for which the damper is sized.
    // The air through the damper in winter (1) and in summer (2), °C and %; stored with the unit's design conditions
    double m_tInv1 = 0;
    double m_urInv1 = 0;
    double m_tInv2 = 0;
    double m_urInv2 = 0;

    // Kept by GetPressureDrop, Pa. Of a three-way box: the supply side's damper first, then its own.
    std::array<double, 2> m_dpSerranda{};
    double m_dpRipresa = 0; ///< Of its recirculation damper.

    DamperLines m_lines; ///< Of this object's own damper, kept by the box's ComputePrice.

    // Kept by BuildWalls
    int m_openingWall = -1; ///< The `wall::Index` of this damper's opening; -1 for none.
    double m_posCassaSerranda = 0;

private:
    std::unique_ptr<CCamereMiscela> MakeSubDamper(SectionType type, MixingRole role);
    void TakeAirFlows(bool afresh);
    void LoadCatalogueSizes(int machineId);

    void SizeDamper(CCamereMiscela& holder, int role, double airFlow, bool final);
    void SizeOneWay(bool final);
    void SizeTwoWay(bool final);
    void SizeReturnSideDamper(bool final);
    void SizeSupplySideDamper(bool final);
    void SizeMiddleDamper(bool final);
    void SnapTopDamper(CCamereMiscela& holder);

    bool WantsDoor();
    /// The neighbour that a door in the box would serve.
    CBaseSect* NextToInspect() const;
    /// A one-way box whose roof opening lies under the upper row.
    bool OpensIntoUpperRow() const;
    int LengthWithDoor(int length);
    void MarkDoor(infoPannelliSezione& module);

    void PriceAccessoriesOf(CCamereMiscela& damper);

    int m_lenCatalogo = 0;
};
