#pragma once

#include "model/sections/base_sect.h"
#include "sections/filters/cell_search.h"
#include "sections/filters/filter_catalogue.h"

#include <array>

struct infoDwg;

/// The roles of the cell groups of a section.
namespace cell_group {
enum Index : int { Whole, Half, PreWhole, PreHalf, Extra, SecondExtra, PreExtra, PreSecondExtra, Count };
}

/// The accessories through which a kind of filter is configured, and the values that the code tells apart. A kind
/// leaves at 0 what it does not have.
struct FilterAccessories {
    int supply = 0; ///< With or without the cells.
    int withoutCells = 0;
    int filterClass = 0;   ///< VAL1 is the cells' EFFICIENZA, VAL3 their pressure-drop curve.
    int medium = 0;        ///< The depth of the cells; VAL1 is their TIPO.
    int frameMaterial = 0; ///< VAL3 is `MatTelaio`.
    int prefilter = 0;     ///< VAL1 and VAL3 as for the class.
    int noPrefilter = 0;
    int prefilterDepth = 0; ///< VAL1 is the TIPO; VAL3 is added to the curve.
    int withdrawal = 0;
    int ownDoor = 0; ///< The cells slide out sideways, on the inspection side or on the far side.
    int farDoor = 0;

    struct {
        int accessory, none, liquid, pressureSwitch, dial, dialAndSwitch, transmitter, dialWithContact;
    } gauge{};
    struct {
        int accessory, none, wired, withSwitch;
    } light{};
    struct {
        int accessory, fitted;
    } microswitch{}, porthole{};
};

/// The class of a filter, such as "F7" with the number 7.
struct FilterClassText {
    QString text;
    int number = 0;
};

/// A section that fills the unit's cross-section with cells of the filter catalogue; the base of all filters.
///
/// Everything follows from the accessories: the cells are not stored but chosen again at each recalculation, and
/// length, pressure drop, weight, price and pages are read from the cell groups.
class CFiltri : public CBaseSectGrid {
public:
    using GruppoCelle = ::GruppoCelle;
    using ResultFiltro = ::ResultFiltro;
    static constexpr double kPanelFinalDrop = 150; ///< Pa at which panels and pre-filters are changed.
    static constexpr double kFlowExponent = 1.15;  ///< Of the clean drop: the flow in the medium is nearly laminar.

    // Life cycle (filter_section.cpp)
    void InitMachine(int machineId) override;
    bool IsInitialized() override { return m_initialised && !HasError(); }
    /// Chooses the cells again; without `run` it does nothing.
    bool Recalculate(bool run = false) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    void SetOnTop(bool onTop) override;
    void OnAccessoryChanged(int accessory, int value) override;
    void SetupAccessoryCell(int accessory, int value) override;
    const FilterAccessories& Roles() const { return m_roles; }
    int ClassValue() const { return GetValAccessorio(m_roles.filterClass); }
    bool HasSideWithdrawal() const;

    // The cells (filter_cells.cpp)
    /// Fills `Gruppi` and the sizes of the bank, by the unit's criterion unless one is given.
    void CalcolaFiltri(std::optional<FilterCriterion> criterion = {});
    /// False where the unit's size prescribes the bank.
    bool IsSelectionAutomatic() const;
    virtual double GetDesignAirflow();
    virtual double GetFilterFaceHeight();
    virtual double GetFilterFaceWidth();
    bool HasNoFrame() { return ForceNoFrame() || !Gruppi[cell_group::Whole].IsFramed(); }
    bool HasTurnedRow() const;
    bool HasTurnedColumn() const;
    /// The depth of the frame of cells that carry a pre-filter 98 or 48 mm deep, mm.
    virtual int GetTelaioPrefiltri98();
    virtual int GetTelaioPrefiltri48();

    // Pressure drop (filter_air.cpp)
    /// Refreshes the six drops and returns the sum of the two design drops.
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    /// The clean drops that the catalogue gives for the chosen cells.
    virtual void ComputeInitialDrops();

    // Casing and sketch (filter_geometry.cpp)
    int GetLowerClearance() override;
    int GetUpperClearance() override;
    /// The infill that the cells leave at the sides, both together: twice the unit's sheet gap and twice the brand's
    /// least infill; mm. The one above and below them comes negative, as a clearance.
    virtual int GetMinInfillX();
    virtual int GetMinInfillY();
    /// The brand's least infill above the cells, mm.
    virtual int GetMinTampFiltroY();
    /// The section is in a return row that is made no higher than it needs to be.
    bool IsInOptimisedRow() const;
    /// The face of the bank, m²: a standard unit's is not laid out in cells, and fills the casing's cross-section.
    /// 0 while no bank is chosen.
    double FaceArea() const;
    /// m/s, across `FaceArea`.
    double FaceVelocity();
    bool IsHigherThanReturnRow() const;
    bool CanEndModule(double moduleLength, int sectionCount) override;
    void BuildWalls(infoPannelliSezione& module) override;
    bool NeedsInspection() override;
    bool HasInspectionDoor(bool forCasing = true) override;
    bool HasDoorAccessory() override;
    double GetDoorPosX(const infoPannelliSezione& module) override;
    double DrawSymbol(const SymbolCell& cell) override;

    // filter_variables.cpp
    double GetVariable(const QString& name) override;

    // Price and weight (filter_price.cpp)
    void ComputePrice() override;
    double GetWeight() override;
    void WriteOfferLines(OfferLines& lines) override;

    // Pages (filter_report.cpp)
    bool SelectReportTemplate() override;
    QString GetReportLabel(ReportTag tag) override;
    QString GetReportField(int field) override;
    virtual FilterClassText GetFilterClassText() const { return {QStringLiteral("-"), 0}; }

    // Production drawing (filter_production_drawing.cpp, filter_catalogue_test.cpp)

    /// The cells as blocks in the elevation and the plan, with their rails, frames and dimensions, the class and the
    /// door; with the profile's TESTFILTRI at 1, the catalogue's test run in their place.
    void DrawProduction(infoPannelliSezione& module) override;
    void DrawFilterCells(infoPannelliSezione& module, bool sideView, double offset);
    virtual void DrawFilterRail(infoPannelliSezione& module, double x, double yStart, double yEnd, double length,
                                double width, int view, bool mirrored);
    /// `side` -1 draws the edges that the view shows of the cell, 0 and 1 only its lower or its upper one.
    void DrawCellOutline(infoPannelliSezione& module, double x, double y, double w, double h, double depth, int view,
                         int side);
    double GetCellBlockPosX(const infoPannelliSezione& module, double x, int group, bool sideView, bool turned,
                            double shift, double lengthLeft, double offsetY, bool flange);
    /// Of the cells of a cell filter, from the section's start.
    virtual double GetCellsPosX();
    double GetCellsRefHeight(const infoPannelliSezione& module) const;
    double GetMaxFilterValue(bool height) const { return (height ? AltFiltri : BaseFiltri) * 1000; }
    /// Places every active cell of the catalogue as its two blocks, and writes the price codes that the price list
    /// lacks to a file that the user names.
    void DrawCatalogueTest(infoPannelliSezione& module);

    // Where the cells stand and how they are drawn: the answers of a plain filter, which a kind changes. The
    // production drawing and the 3-D model both read them (filter_drawing_hooks.cpp).

    /// The height in which the cells are centred, mm.
    virtual double GetFaceRefHeight();
    /// Of the cells along the unit and upwards, from where the drawing would put them; mm.
    virtual double GetCellsOffsetX() { return 0; }
    virtual double GetCellsOffsetY() { return 0; }
    /// How far the production office has moved the cells along the unit, mm: with their own section, once.
    virtual double GetStoredCellsShiftX() { return GetDeltaXEsecutivo(); }
    /// The cells are centred above this much of the face, mm.
    virtual double GetCellsShiftY() { return 0; }
    /// Beside the cells in the plan, mm.
    virtual double GetInfillWidth() { return 0; }
    /// The cells lie flat, and are drawn turned a quarter round.
    virtual bool DrawsCellsTurned() { return false; }
    /// The cells stand in front of the module's frame, on a flange of their own.
    bool IsFlangeAboveProfile();
    virtual double GetGroupAltTel(int group) { return Gruppi[group].AltTel; }
    virtual double GetGroupBaseTel(int group) { return Gruppi[group].BaseTel; }
    /// Places that a heat recovery keeps for its cells, -1 where it keeps none: the x of every block, where the
    /// elevation's and the plan's rows begin, and the two ends of the rails in the elevation.
    virtual double GetRecFilterValue1() { return -1; }
    virtual double GetRecFilterValue2() { return -1; }
    virtual double GetRecFilterValue3() { return -1; }
    virtual double GetRecFilterValue4() { return -1; }
    virtual double GetRecFilterValue5() { return -1; }
    /// Between two rows of cells of a panel filter, mm.
    virtual double GetRowGap() { return 2; }
    virtual double AdjustRowGap(double gap) { return gap; }
    virtual bool HasFrontRail() { return true; }
    virtual bool HasRearRail() { return false; }
    virtual double GetRailWidth() { return 30; }
    /// Of the rail from the cells, given their frame's depth.
    virtual double GetRailOffsetX(double /*frameDepth*/) { return 0; }
    /// Of the rail of a bag or carbon filter from the cells' face.
    virtual double GetDoorRailOffset() { return 22; }
    /// The depth of the frame that holds cells reached through a door, mm.
    virtual double GetFrameDepth();
    /// Of the lines that show a cell's frame, mm.
    virtual int GetOutlineDepth() { return 40; }
    /// With a door, the bank's size counts the margin round each cell.
    virtual bool UsesCellMargin() { return true; }
    /// In the plan, the first and the last cell show their frame, on their outer side; else the cell by the door.
    virtual bool OutlinesEndCells() { return false; }
    /// In the plan with a door, the dimensions of the end cells leave out `MargineCella2`.
    virtual bool TrimsEndCells() { return false; }
    /// Of an absolute filter's cells from the end of the section, given the frame profile.
    virtual double GetAbsoluteCellOffset(double profile) { return 100 - profile; }
    /// How an absolute filter's rail and frame stand; 0 at the end of the section, the only way that is built.
    virtual int GetAbsoluteFrameMode() { return 0; }
    virtual bool DrawsCellQuotes() { return true; }
    /// The dimension of a cell is this much longer, half at each end.
    virtual double GetQuoteShift(bool /*sideView*/) { return 0; }
    /// Of an absolute filter's frame from the end of the section.
    virtual double GetCellQuoteShift(int /*group*/) { return 0; }
    /// Added to `GetCellsPosX`.
    virtual double GetCellsPosXExtra() { return 0; }
    /// Told of each cell block as it is placed, and of each cell outline before it is drawn.
    virtual void OnCellBlock(infoPannelliSezione& /*module*/, bool /*sideView*/, infoDwg& /*block*/, int /*index*/) {}
    virtual void OnCellOutline(infoPannelliSezione& /*module*/, double /*x*/, double /*y*/, int /*view*/, int /*side*/)
    {
    }

    double PosYCelle = 0; ///< Of the cells in the elevation and in the plan, as last drawn; mm.
    double PosXCelle = 0;
    double MargineCella = 4; ///< Round each cell, with a door.
    double MargineCella2 = 0;
    double DistanzaQuote = 40;               ///< Of the cells' dimensions from them; negative on the other side.
    std::vector<double> railPositions;       ///< Of the guide rails, as last drawn.
    std::array<double, 2> manualCellShift{}; ///< Of the elevation and the plan, as the production office moved them.

    // The 3-D model (filter_export3d.cpp)
    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    int TipoFiltro = 0;
    int Efficienza = 0;
    bool IsPrefiltro = false;
    int TipoPrefiltro = -1;
    int EfficienzaPrefiltro = 0;
    QString ClassePrefiltro;
    bool SenzaFiltro = false; ///< Ordered without its cells.
    int MatTelaio = 0;        ///< 0 galvanised, 1 stainless, 2 aluminium, 3 AISI 316, 4 pre-painted.
    bool IsFiltroRec = false; ///< The cells of a heat recovery.
    bool ExtraColSelFiltro = false;

    // Stored
    QString Marca;
    double ExtraAltezza = 0; ///< mm that the user allows the bank in an optimised return row.

    /// The rows and columns of `Whole` are those of the entire bank.
    std::array<GruppoCelle, cell_group::Count> Gruppi;
    double AreaFiltri = 0; ///< m²
    double BaseFiltri = 0; ///< m
    double AltFiltri = 0;  ///< m
    double PosXTamp = 0;
    int PassoExtraDim = 0; ///< How often the face had to be enlarged: odd steps widen it, even ones heighten it.

    // Clean, final and design pressure drops, Pa
    double DpInizialeFiltro = 0;
    double DpFinaleFiltro = 0;
    double DpMedioFiltro = 0;
    double DpInizialePrefiltro = 0;
    double DpFinalePrefiltro = 0;
    double DpMedioPrefiltro = 0;

protected:
    CFiltri(COffer& offer, SectionType type, const FilterAccessories& roles);

    /// Sets the members that follow from the accessories.
    virtual void ApplyAccessories();
    virtual QString PrefilterClassName() const { return {}; }
    virtual bool ForceNoFrame() { return HasSideWithdrawal(); }
    virtual QString SymbolPicture() const = 0;

    void ClearDrops();
    /// The clean and final drops of the filter and its pre-filter.
    virtual void ComputeDrops();
    /// Replaces `drop` by that of the curve at the face velocity, unless the curve says that the catalogue holds.
    void TakeCurve(int curve, double& drop);
    int CurveOf(int accessory) const;
    virtual int MainCurve() const { return CurveOf(m_roles.filterClass); }
    /// An air flow as it acts on the cells at the unit's altitude.
    double AtAltitude(double airFlow) const;
    double DesignDrop(double clean, double final) const;

    /// The first row of the price detail.
    virtual QString OfferLineText() const;
    virtual QString TechnicalLayout() const;
    /// The name of the kind in the brand's map of report fields, and the fields that the kind answers itself.
    virtual QString ReportBlock() const = 0;
    virtual std::optional<QString> ClassReportField(int field) = 0;
    virtual QString KindText() const = 0;
    virtual QString PrintPicture() const { return {}; }

    double m_finalDrop = 300; ///< Pa at which the cells are changed.
    TextId IdTesto1{};

private:
    // Steps of the production drawing (filter_production_drawing.cpp)
    struct CellView;
    void PlaceCells(const infoPannelliSezione& module);
    CellView MakeCellView(const infoPannelliSezione& module, bool sideView);
    void DrawCellRails(infoPannelliSezione& module, const CellView& view, double offset);
    void DrawCellQuote(infoPannelliSezione& module, const CellView& view, const infoDwg& block, double from,
                       double size, double lenTel, int index, int count);
    /// Before a panel filter's cells, for its pre-filter.
    double PrefilterRoom() const;

    void SelectCells();
    const FilterCell* PrescribedCell(cell_group::Index group) const;
    CellSearch MakeSearch(FilterCriterion criterion);
    std::optional<ResultFiltro> FindBank(FilterCriterion criterion);
    void MeasureBank(const ResultFiltro& bank);
    bool AddPrefilters(ResultFiltro& bank);
    double FillGruppoFromCatalog(cell_group::Index group, const GruppoCelle& behind, int depth, int kind);
    void ApplyPrescribedCounts(ResultFiltro& bank);
    void ClearBank();
    QString FaceAreaText() const;
    QString CommonReportField(int field);
    std::optional<QString> PressureDropField(int field);

    FilterAccessories m_roles;
    PrescribedBank m_prescribed;
};
