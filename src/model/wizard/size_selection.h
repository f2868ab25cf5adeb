#pragma once

#include "model/offer/unit_row.h"
#include "model/wizard/air_flows.h"
#include "model/wizard/casing_choices.h"
#include "model/wizard/casing_dimensions.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/size_proposal.h"

/// The parts of the series and size page that rules show, hide or disable.
enum class SizeField {
    Series,
    SupplyFlow,
    ReturnFlow,
    FlowUnit,
    SecondSupplyFlow,
    SecondReturnFlow,
    MaxVelocity,
    Altitude,
    SupplyPressure,
    ReturnPressure,
    SoundDistance,
    InvertFlows,
    Catalogue,
    SeriesNote,
    Picture,
    SizeFigures, ///< velocity and dimensions in the list of sizes
    ExternalSize,
    SizeSteps,
    Passage,
    Margins,
    PassageVelocity,
    ReturnBase,
    ReturnHeight,
    ReturnHeightList,
    FixedDimensions,
    OverallDimensions,
    Profile,
    Panel,
    Insulation,
    InnerMaterial,
    InnerThickness,
    OuterMaterial,
    OuterThickness,
    Roof,
    Compartment,
    CompartmentSize,
    Carpentry,
    BaseFrame,
    BaseFrameHeight,
    InspectionSide,
    ConnectionSide,
    TrayMaterial,
    DamperMaterial,
    NoAutomaticJunctions,
    NoAutomaticInspections,
    SideBySide,
    Packing,
    HalfDirtyFilters,
    OptimiseReturnHeight,
    Eurovent,
    EuroventType,
    CoilType,
    ColdCoil,
    TemplateType,
    Modular,
};

/// What the wizard's first page decides: the air flows, the sizes proposed for them, the casing, and how all of it
/// becomes the current unit. The page's options are edited in the unit itself, and OnCancel() takes them back.
class SizeSelection {
    COffer& m_offer;
    const UnitRow m_initial; ///< copied before any list touches the unit

public:
    explicit SizeSelection(COffer& offer);

    AirFlows flows;
    CasingDimensions dimensions;
    CasingChoices casing;
    PlantChoices plant;
    ChoiceList returnHeights;
    double maxVelocity;
    int altitude;
    double supplyPressure; ///< available static pressure, Pa
    double returnPressure;
    bool invertFlows;

    UnitRow& Unit() const;
    double GetFaceVelocity() const;
    /// kg/m³ at the altitude and 20 °C.
    double AirDensity() const;

    // ---- The list of sizes ----

    const std::vector<ProposedSize>& Sizes() const { return m_sizes; }
    int CheckedRow() const { return m_checkedRow; }
    const ProposedSize* CheckedSize() const;
    /// Proposes sizes for the supply flow. The size that was checked stays checked where it is proposed again, in
    /// whichever row; else none is.
    void RefreshSizes();
    void OnSizeChecked(int row);

    // ---- What follows each edit; the rules that need no more than their own object are called there ----

    void OnFlow();
    void OnSeries();
    void OnProfile();
    void OnPanel();
    void OnCompartment();
    void OnBaseFrame();
    void OnConnectionSide();
    void OnSideBySide();
    void OnExecution();
    void OnReturnHeight();
    void OnEurovent();
    void OnCoilType();
    void OnColdCoil();
    void OnOverallDimensions();
    void OnFixedDimensions();

    // ---- Appearance (size_selection_layout.cpp) ----

    bool IsVisible(SizeField field) const;
    bool IsEnabled(SizeField field) const;
    QString Note() const;
    /// Without folder and extension; empty when there is none.
    QString PictureName() const;
    /// The sales catalogue in the user's language; empty when there is none.
    static QString CatalogueFile();

    // ---- Leaving the page (size_selection_apply.cpp) ----

    /// False, with a message, while the unit has no size.
    bool OnKillActive() const;
    /// Gives the unit the checked size and every choice, and answers the size's rank. Without a checked size, or when
    /// the series does not allow one of the unit's sections, the answer is -1 and the unit is as after OnCancel().
    int OnOK();
    void OnCancel();

private:
    void FillSizeGrid();
    void ShowModelReturnSide();
    void RefreshSizesOnly();
    void LoadReturnHeights();
    void ProposeCompartment();
    void ApplyEuroventRule(bool opening);
    bool IsShownBySeries(SizeField field) const;
    bool IsShownBySettings(SizeField field) const;
    bool AreSectionsAllowed() const;
    /// False when the unit of a standard series could not take its catalogue model.
    bool StoreSeries(const catalogue::Machine& machine);
    void LimitBaseFrameHeight();
    void StoreOptions();
    void StoreSize(const ProposedSize& size);
    void StoreReturnSide(const ProposedSize& size);

    const int m_initialHeight;
    const int m_initialBase;
    std::vector<ProposedSize> m_sizes;
    int m_checkedRow = -1;
    /// Checking a size also makes it the unit's. Cleared for refills that come from the lists it would reload.
    bool m_applySelection = true;
    bool m_marginsLocked = false;
    bool m_euroventShown = false;
    bool m_euroventTypeShown = false;
};
