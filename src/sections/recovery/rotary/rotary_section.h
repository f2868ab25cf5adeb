#pragma once

#include "model/offer/unit_state.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/rotary/rotary_accessories.h"

#include <QSizeF>

/// The suppliers of wheels, as the column MARCA numbers them.
enum class WheelMaker { Heatex = 0, Recuperator = 1, Klingenburg = 2, KlingenburgSecond = 3, Hoval = 5, Munters = 6 };

/// The wheel of a unit that is built around a Munters rotor: it is given with the unit, not selected. One record a
/// unit: `offer.UnitState<MuntersWheel>()`.
struct MuntersWheel {
    int TIPORUOTAHB = 0;
    int NSETTORIHB = 2;
    double SPESSRUOTAHB = 400; ///< mm
    double speed = 14;
    double sectorAngle = 90;

    double diameter = 0; ///< mm; 0 while the unit has none.
    double supplyDrop = 0;
    double exhaustDrop = 0;
    AirCondition supplyOutlet;
    AirCondition exhaustOutlet;
    double humidityEfficiency = 0; ///< A fraction.
    double ecoEfficiency = 0;      ///< %, with balanced flows.
    double balancedEfficiency = 0; ///< %, at the Ecodesign conditions.
    double balancedSupplyDrop = 0;
    double balancedExhaustDrop = 0;
};

/// A heat wheel between the outdoor air and the exhaust air. It stands across both rows of the unit, or where the brand
/// builds them so, lies flat on a single row. Only its design case and the number of the chosen candidate are stored:
/// a loaded section is complete once `RotarySelection` has found the wheel again.
class CRecupRotativoSect : public CRecuperatoreSect {
public:
    static constexpr int kNoCandidate = -1;
    static constexpr double kUsualMaxDrop = 250;

    explicit CRecupRotativoSect(COffer& offer);

    // Life cycle (rotary_section.cpp, rotary_storage.cpp)

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    /// The wheel is rated, and the filter cells in front of it are sized.
    bool IsDimensionato() const;
    /// Ecodesign asks for a way to turn the recovery down, and this wheel has none.
    bool LacksSpeedControl() const;
    std::optional<int> GetAccessoryDefault(int accessory, const CAccessorioInfo&) override;
    void OnAccessoryChanged(int accessory, int value) override;
    /// An outer damper needs a free end wall. With `refit` it comes back even where the user had left it out.
    void UpdateOuterDampers(bool refit);
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    bool Has(int accessory, int value) const { return GetValAccessorio(accessory) == value; }

    // Geometry (rotary_geometry.cpp)

    bool IsRuotaOrizzontale() const override;
    int WheelHeight() const { return m_risultato.packDepth; }
    int WheelThickness() const { return m_risultato.packSide; }
    double GetPosXRuota();
    /// A side-by-side unit keeps `usual`.
    double GetPosYRuota(double usual);
    /// Where an upright wheel's seat would start, the production office's shift included: the `usual` of an upright
    /// wheel.
    double UprightWheelStart();
    int GetHeight() override;
    int GetUpperClearance() override;
    int GetLowerClearance() override;
    double GetSplitHeight() override;
    double GetWallLength() override;
    double GetInfillLength() override;
    double GetLenBac() override;
    double GetPosXBac() override;
    double GetVariable(const QString& name) override;

    // Walls and doors (rotary_walls.cpp, rotary_panels.cpp)

    void BuildWalls(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;
    bool HasInspectionDoor(bool forCasing = true) override;
    double GetDoorWidth(double) override { return 0; }
    double GetDoorOpeningWidth(const infoPannelliSezione& module) override;
    /// The upper row travels as a module of its own.
    bool IsShippedInTiers();
    /// Not stacked, nor built as one block, and longer than the factory makes a module: shipped in two along the unit.
    bool IsLongerThanModule();
    /// An upright wheel longer than a module is cut across where its walls end, when that leaves a rear part.
    bool IsCutAcross();
    /// Of each rear part of a section cut across: what remains past the walls of the front one and its two profiles.
    double RearLength();
    /// That part of the casing stands behind the cut: 1 of a section in one tier, 2 and 3 of one in two.
    bool IsRearPart(int part);
    /// Where along the roof of a flat wheel's section the casing opens it for a damper, from the section's start: the
    /// exhaust damper at its own place, the outdoor-air damper after it, past the profile between them.
    double RoofOpeningAt(const CSerrandeSect& damper);
    double DrawSymbol(const SymbolCell& cell) override;

    // Air, weight and price (rotary_price.cpp)

    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    double GetRendimentoEco() const { return m_risultato.balancedEfficiency; }
    double GetTechSheetValue() override;
    double GetWeight() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    void ComputePrice() override;
    void WriteOfferLines(OfferLines& lines) override;

    // The 3-D model (rotary_export3d.cpp)

    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    // Pages (rotary_report.cpp)

    bool SelectReportTemplate() override;
    std::optional<QString> GetRecoveryField(int field) override;
    QString GetReportField(int field) override;

    // What the selection is asked for
    WheelMaker m_marcaDefault;
    WheelMaker m_marca;
    double m_dpImpostata = kUsualMaxDrop; ///< Pa
    double m_minRend;                     ///< %
    int m_tipoRotore = 0;
    bool m_variatore = false; ///< The speed controller is supplied by others.
    bool m_brina = false;     ///< The user accepts the risk of frost.

    /// The size's row of RECUPERATORE_ROTATIVO, mm.
    struct {
        int side = 0;
        int width = 0;
        int verticalSpace = 0;
    } m_datiCatalogo;
    double m_largRuota = 0; ///< The width that the casing has for a wheel.

    // The chosen wheel; its air states are in `m_risultato`
    int m_posizione = kNoCandidate;
    QString m_modello;
    QString m_testoRisultato; ///< Its motor.
    int m_latoSelRot = 0;     ///< The side of its casing, mm.
    int m_diamRuota = 0;
    double m_passo = 0;            ///< The supplier's pitch code or wave height.
    double m_valoreRisultato5 = 0; ///< Revolutions a minute.
    double m_dpRuotaEsterna = 0;
    double m_dpRuotaEspulsa = 0;
    double m_potenza = 0;
    double m_rendimento = 0;
    double m_prezzoRuota = 0;
    double m_pesoRuota = 0;
    double m_condensate = 0; ///< kg/h
    double m_leakage = 0;    ///< %
    bool m_frostRisk = false;
    bool m_summerFrostRisk = false;

    QSizeF m_portaRuota; ///< The door to the filter above a flat wheel, as the walls left it; empty for none.

    // Production drawing (rotary_production_drawing.cpp)

    void DrawProduction(infoPannelliSezione& module) override;
    /// The walls close the lower row under the wheel: always but for a flat wheel of a section shipped in parts.
    bool HasLowerInfill();
    bool SkipDamperLayout(int wallKind) override;
    /// How far the second row of a side-by-side unit stands from the first in the drawing, mm; 0 otherwise.
    double GetSideBySideShift() const;
    int PieceCount() const;
    /// Of a piece in the plan: the wheel's height at the last selection, or its present one.
    double PieceHeight() const;
    double m_altRecSel = 0;

private:
    void DrawUprightWheel(infoPannelliSezione& module, struct RecoveryPen& pen);
    void DrawFlatWheel(infoPannelliSezione& module, struct RecoveryPen& pen);
    void ReadStandardWheel();
    bool TakeUnitFlows(bool sameMachine);
    void ApplyArrangement(int value);
    void MatchArrangementToUnit();
    void ReadInputs(const Row& row);
    int FlatWheelHeight();
    std::optional<double> ClearanceInOneBlock(double damperHeight);
    void PreparaReportElettrici();

    // The unit's inner sizes at the last set-up
    int m_setUpBase = 0;
    int m_setUpHeight = 0;
};
