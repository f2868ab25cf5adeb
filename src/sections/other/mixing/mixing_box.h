#pragma once

#include "model/sections/base_sect.h"

#include <array>

/// Which of the dampers of a mixing box an object stands for.
enum class MixingRole { Box = 1, FirstSubDamper = 2, SecondSubDamper = 3 };

/// The accessories that describe one damper, with the values that mean "fitted".
struct DamperAccessories {
    struct Choice {
        int accessory = 0;
        int value = 0;
    };

    int position = 0;
    Choice openingOnly; ///< Its accessory is the kind of damper.
    Choice internal;
    Choice grille;
    Choice joint;
    Choice hood;
    Choice mesh;
};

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
    const DamperAccessories& OwnAccessories() const;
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
    /// Takes the mixing flows from the unit's summer design conditions.
    void UpdateAirFlows();
    double ComputeProductionTime() override;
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
    /// Of the opening between those two modules, from the start of the box.
    double MiddleOpeningLength() const;
    void BuildWalls(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;

    std::unique_ptr<CCamereMiscela> m_pCamera2;
    std::unique_ptr<CCamereMiscela> m_pCamera3;
    CCamereMiscela* m_pCameraPrincipale = nullptr; ///< The box of a sub-damper.
    MixingRole m_ruolo = MixingRole::Box;

    double m_portata = 0;    ///< m³/h that are mixed.
    double m_portataDim = 0; ///< m³/h for which the damper is sized.
    // The two streams of the winter mixing calculation, °C and %; not stored
    double m_tInv1 = 0;
    double m_urInv1 = 0;
    double m_tInv2 = 0;
    double m_urInv2 = 0;

    // Kept by GetPressureDrop, Pa. Of a three-way box: the supply side's damper first, then its own.
    std::array<double, 2> m_dpSerranda{};
    double m_dpRipresa = 0; ///< Of its recirculation damper.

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

    int m_lenCatalogo = 0;
};
