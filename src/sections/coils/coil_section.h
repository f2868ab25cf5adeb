#pragma once

#include "model/offer/section_roles.h"
#include "model/offer/unit_state.h"
#include "model/offer/unit_summary.h"
#include "model/sections/base_sect.h"
#include "sections/coils/coil_data.h"

#include <QSizeF>

#include <algorithm>
#include <span>

class ChoiceList;

/// Switches and coefficients of the unit that its coils read: `offer.UnitState<UnitCoilOptions>()`.
struct UnitCoilOptions {
    /// a q² + b q + c in Pa, of the air flow q in m³/h.
    using PressureCurve = std::array<double, 3>;

    bool verificationPressureDrop = false; ///< The fans see the coils as in their verification.
    PressureCurve heating{};               ///< For the table of pre-computed performances.
    PressureCurve cooling{};
};

/// A hot or cold water coil, and the base of every other coil and of the electric heater.
///
/// It keeps the duty, the coil that a maker's calculation chose for it and the verification (`CoilData`), and gives
/// the unit the coil's size, pressure drop, weight, price and pages. Setting `Ranghi` to 0 drops the chosen coil.
class CBatteriaSect : public CBaseSect,
                      public CoilData,
                      public CoilRole,
                      public HeatSourceRole,
                      public Summarised<CoilBlockResults> {
public:
    CBatteriaSect(COffer& offer, SectionType type);
    /// Makes it a hot or a cold water coil, with that type's default duty.
    void InitCoilType(SectionType type);
    /// Forgets the measures of the chosen coil.
    virtual void InitDefaults();

    bool IsHeating() const { return kind == CoilKind::Heating; }
    bool IsCooling() const { return kind == CoilKind::Cooling; }
    bool IsEvaporator() const { return Is(SectionType::DirectExpansionCoil); }
    bool IsHydronic() const { return !IsEvaporator(); }
    /// What `TipoPotenza` adds to a `coil_target`.
    int FirstTargetKind() const { return IsEvaporator() || Is(SectionType::CondenserCoil) ? 1 : 0; }
    int TargetKind() const { return TipoPotenza - FirstTargetKind(); }
    /// The unit's coils are read from the table of pre-computed performances.
    bool UsesPerformanceTable() const;
    /// The built-in calculation gives its extended result.
    bool UsesExtendedResult() const;
    bool CanSetOverallDimensions() const { return COSTRUTTORE != coil_maker::RoenEst; }
    /// Whether the user, and not only the unit, may have the coil chosen by its overall size.
    bool MayFixOverallSize() const;
    static bool HasTermostatoOption();
    static bool IsUsoInterno();
    /// A maker quoted the coil. Up to the last price class, the price of a catalogue coil, or of one the built-in
    /// calculation chose, only marks it as chosen: the price structure prices it.
    bool HasMakersPrice() const
    {
        constexpr double kLastPriceClass = 2;
        return coilPrice > kLastPriceClass;
    }

    /// The price of a coil whose maker quotes nothing: it marks the coil as chosen, and the price structure prices it.
    static constexpr double kChosenWithoutQuote = 1;

    virtual QString GetCoilCode() { return coilCode; }
    virtual double GetDpLiqC() { return 0; }
    virtual double GetRecoveryEfficiency() { return 0; } ///< %
    /// What the maker's price is multiplied by.
    double GetPriceMultiplier() const;
    /// The overall length and height of the largest coil that fits the casing.
    QSizeF GetMaxCoilSize() const;
    /// Over the faces of all the section's coils, m/s; 0 without a face.
    double FaceVelocity() const;
    /// Sets `Separatore` and what the catalogue says of that separator. A heating coil has none.
    void SetSeparator(int type);
    /// Moves the two lists, and `TipoTubo` and `TipoAletta`, to the entries of the thicknesses that the maker used.
    int MatchTubeFinCombos(int maker, ChoiceList& tubes, ChoiceList& fins, double tube, double fin);
    /// Fills a result record of the built-in calculation from the table of pre-computed performances, for an input
    /// record in the table layout. False, after a message, when the table does not cover the duty.
    bool CalcCoilBEA(std::span<const double> input, std::span<double> output, bool heating);

    // Life cycle and storage

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    void SetOnTop(bool onTop) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;

    // The air (coil_air.cpp)

    bool IsUpstreamOfFan() const;
    /// Decides `reheater`; gives the section listed before this one, or null.
    CBaseSect* CheckPostRiscaldamento();
    /// Takes the inlet air from the unit and, for the design case while there is none, the target.
    void SetInletAirConditions(bool summer, bool verifying);
    /// Without a target, takes the one that the unit has for such a coil.
    void ProposeTarget();
    /// The outlet air asked of a calculated coil that does not reach it, °C: a heater's air leaves colder, a cooler's
    /// warmer. Nothing for a coil that reaches it or is asked for something else.
    std::optional<double> MissedOutletTarget();
    /// Writes the outlet air into the coil's season, when the record is of the coil's line.
    virtual bool GetCoilOutletConditions(AirState& air);
    void PropagateAirConditions() override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    /// The droplet separator's drop, Pa, as `GetPressureDrop` last worked it out. That drop is the coil's alone;
    /// the air meets both, so a fan must overcome the two.
    double SeparatorPressureDrop() const { return Separatore != 0 ? std::max(separatorPressureDrop, 0.0) : 0; }
    /// What the air loses across the coil and its separator together, Pa; -1 when the coil is not ready.
    double PressureDropWithSeparator(AirLine line = AirLine::Supply);
    /// Before the coil is calculated: the drop that the catalogue lists for a coil of its kind at the unit's face
    /// velocity, with its separator's, Pa. Nothing where the catalogue lists none.
    std::optional<double> CatalogueDropWithSeparator();
    void CalcSoundAttenuation(double key, bool add = false) override;

    // Formulas (coil_variables.cpp)

    double GetVariable(const QString& name) override;
    double GetParameter(const QString& name) override;

    // Casing, drain tray and separator (coil_geometry.cpp)

    double GetQuotaDMax();
    /// The width of a side plate: 1 and 4 at the bends, 2 below, 3 on top.
    double GetSpalla(int side) const;
    /// The outside diameter of a connection; -1 for an unknown size.
    double GetDiametroCollettore(bool inlet);
    /// Where the coil starts along its module, and the separator along the section.
    double GetPosXDwg();
    double GetSepPosition(double offset);
    void Export3D(C3DIntegrator& exporter, int module, double offset) override; ///< coil_export3d.cpp
    int GetLowerClearance() override;
    int GetUpperClearance() override;
    bool CanEndModule(double moduleLength, int sectionCount) override;
    void SetDoorPanels(infoPannelliSezione& module) override;
    CBaseSect* GetDrainTraySection(bool second = false) override;
    double GetLenBac() override;
    double GetAltBac() override;
    QString GetTrayMaterialText() override;
    double GetSepWidth() override { return BASEBATT; }
    double GetSepHeight() override { return ALTBATT; }
    double GetSepDepth() override { return Separatore > 0 ? separatorDepth : 0; }
    double GetSepOffsetX() override;
    double GetSepOffsetY() override;
    int GetSepKind() override;
    int GetNElemCV() override;
    double GetAltElemCV() override { return GetSepHeight() - 2; }
    double DrawSymbol(const SymbolCell& cell) override;
    QString GetSymbolLabel() override;

    // Production drawing (coil_production_drawing.cpp)

    /// What the production drawing works out of the coil's place; the casing and the 3-D model read it after.
    struct ProductionValues {
        struct Block {
            double x = 0;
            double lower = 0;
            double upper = 0;
        };
        double shift = 0;   ///< of the section in the drawing
        double xOffset = 0; ///< of the coil, from the module's start
        double bottomInfill = 0;
        double sideInfill = 0;
        double infillOffset = 0;
        int infillType = 0;     ///< the sheets around the coil, "TIPOTAMPBATTERIA"
        int infillTypePost = 0; ///< after a wet section, "TIPOTAMPBATTERIAPOST"
        bool dripTray = false;
        Block side; ///< the coil's outline in the elevation
        Block plan;
        std::vector<double> panelSplits; ///< where the infill sheet divides the section's panels
    };
    ProductionValues m_production;

    void DrawProduction(infoPannelliSezione& module) override;
    /// The sheet that closes the casing below the coil, as the formulas see it.
    double GetInfillHeight();
    /// The sheet beside the coil, on the connections' side, as the formulas see it.
    double GetInfillWidth();
    /// How far the connections reach out of the coil to the panel, mm.
    double GetAttachmentDistance();
    /// The library block that stands for the coil in the drawing; empty for none.
    virtual QString GetDrawingBlockName() const;

    // Price and weight (coil_price.cpp)

    QString ResolvePriceCode(const QString& placeholder) override;
    void ComputePrice() override;
    double GetWeight() override;
    void WriteOfferLines(OfferLines& lines) override;

    // Pages (coil_report.cpp)

    QStringList GetDescriptionLines() override;
    bool SelectReportTemplate() override;
    QString GetReportField(int field) override;

    // What the unit asks of a coil

    int CoilWidth() const override;
    int CoilHeight() const override;
    void OnMovedToReturnSide() override;
    std::optional<AirCondition> HeatedAir() const override;
    CoilBlockResults SummaryResults() override;

private:
    void DropCoil();
    void FollowUnitOverallSize();
    /// Whether the coil's place is still the same after a change of the unit; the chosen coil may go nonetheless.
    bool KeepPlace(int oldOverall);
    void UpdateSeparatorPressureDrop();
    /// Below the coils of a stack centred in the casing.
    double BottomInfill() const;
    void CutConnectionHoles(infoPannelliSezione& module);
    bool HasDripTrayInDrawing();
    void DrawCoilView(infoPannelliSezione& module, bool elevation, double extent);

    /// The inside of the unit when `InitMachine` last ran.
    int m_lastUnitWidth = 0;
    int m_lastUnitHeight = 0;
};
