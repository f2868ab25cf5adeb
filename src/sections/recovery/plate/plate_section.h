#pragma once

#include "sections/recovery/plate/plate_accessories.h"
#include "sections/recovery/recovery_section.h"

/// The suppliers of plate packs, as the column MARCA stores them. Klingenburg's library has two modes.
enum class PlateMaker {
    Heatex = 0,
    Recuperator = 1,
    Klingenburg = 2,
    KlingenburgSecond = 3,
    Recutech = 4,
    Hoval = 5,
    Greenbox = 7,
};

/// The sizes of a pack that is not a square on its corner, by their place in `SRecuResult::outputs51to60`.
namespace pack_output {
enum Index : int { dLatoEff = 0, dDiagEff = 1, dAltEff = 2, dLatoOrizz = 4 };
}

/// The pack that the selection is asked for: from the catalogue, from the room in the unit, or typed. mm.
struct PackRequest {
    int width = 0; ///< Across the unit.
    int side = 0;  ///< Of the plates.
    int count = 0;
};

/// The setting LATOEFFETTIVORECUPERATORE: which of the catalogue's pack sizes give way to the room in the unit.
enum class PackSizing { BothFromRoom = 0, Catalogue = 1, WidthFromRoom = 2 };
PackSizing BrandPackSizing();

/// The room for a pack, mm.
struct PackRoom {
    double width = 0;
    double diagonal = 0;

    bool operator==(const PackRoom&) const = default;
};

/// Where the production drawing puts a pack, mm: along the module, and up from the floor of the section.
struct PlatePackPlace {
    double x = 0;       ///< Its drawn place, ahead of its centre.
    double centre = 0;  ///< Of its diagonal along the unit.
    double above = 0;   ///< The infill above it.
    double ceiling = 0; ///< The section's top, or its far side in a side-by-side unit.
    double top = 0;     ///< Of its upper corner.
    double height = 0;
    double diagonal = 0;
};

/// The two corners of the bypass beside a pack, as the production drawing takes them.
struct BypassCorners {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
};

struct RecoveryPen;
namespace recovery_cells {
struct LeaningBank;
}

/// A plate heat exchanger between the outdoor air and the exhaust air.
///
/// The packs stand side by side across the unit, each turned onto a corner, with their centre at the top of the lower
/// row; the section's length and height follow from their diagonal. Only the design case and the number of the chosen
/// candidate are stored: the selection rates the packs again, and hands the result over with `SetRisultato`.
class CRecupStaticoSect : public CRecuperatoreSect {
public:
    static constexpr int kNoCandidate = -1;

    explicit CRecupStaticoSect(COffer& offer);

    // Set-up and storage (plate_section.cpp, plate_storage.cpp)

    /// Follows the unit's size, flows and design conditions; `m_daRicalcolare` tells whether any of them has changed.
    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    /// The section is in error without a candidate, or when its filter has no cells.
    void UpdateErrorState();
    void SetRisultato(const SRecuResult& candidate, int index);
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    std::optional<int> GetAccessoryDefault(int accessory, const CAccessorioInfo& info) override;
    /// The pack's mounting decides whether the unit is a vertical one.
    void OnAccessoryChanged(int accessory, int value) override;

    bool HasBypass() const { return GetValAccessorio(acc::PlateBypass) != val::NoBypass; }
    bool HasPacksInSeries() const { return GetValAccessorio(acc::PlatePacks) == val::PacksInSeries; }
    bool IsMountedVertically() const { return GetValAccessorio(acc::PlateMounting) == val::PlateVertical; }
    bool HasUprightPack() const { return GetValAccessorio(acc::PlateFlow) == val::UprightPack; }
    /// Recutech and every maker of upright packs but Hoval answer the price and weight of one pack, which the
    /// candidate multiplies by the number of packs.
    bool CountsAllPacks() const;
    /// How many times the section charges the candidate's price: once where it is that of the whole exchanger.
    int PricedPacks(const SRecuResult& candidate) const;

    // The pack and its place (plate_pack.cpp). Sizes are whole millimetres unless `exact`.

    /// The pack's length along the unit.
    double GetDiagPiastre(bool exact = false) const;
    double GetAltPiastre(bool exact = false) const;
    double GetLatoPiastre(bool exact = false) override;
    /// The maker gives the sizes of the pack, which is not a square on its corner.
    bool UsaDimEffettive() const;
    PackRoom GetMaxDimPiastre() const;
    /// The longest plate side for that room, within the setting MAXALTRECPIASTRE.
    static double GetMaxLatoPiastre(const PackRoom& room);
    /// The room across the unit between the side walls' joints, which stand in from the panels.
    double RoomBetweenJoints() const;
    /// Of the pack's centre, from the start of the section or of `module`.
    double GetPosXPiastre(const infoPannelliSezione* module = nullptr);
    /// The infill above the pack.
    double GetTampSupPiastre();
    /// The clear size of the row that the section stands in: its height, or in a side-by-side unit its width.
    double GetAltOmegaRec() const;
    double GetInfillLength() override;
    double GetLenBac() override;
    double GetPosXBac() override;

    // Dimensions (plate_dimensions.cpp)

    int GetLength() override;
    int GetOwnLength() override;
    int GetHeight() override;
    int GetUpperClearance() override;
    bool CanEndModule(double moduleLength, int sectionCount) override;

    // Casing and sketch (plate_walls.cpp, plate_panels.cpp, plate_symbol.cpp)

    void BuildWalls(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;
    double GetDoorPosX(const infoPannelliSezione& module) override;
    /// Shipped as two parts, one above the other or, in a side-by-side unit, one beside the other.
    bool IsShippedInTiers();
    /// False where a row of sections takes the place of an outer damper.
    bool HasOpeningFor(const CSerrandeSect& damper);
    /// Whether the walls of that part of the section frame the opening of that outer damper.
    bool FramesDamperIn(const CSerrandeSect& damper, const infoPannelliSezione& module);
    /// Where each piece of an outer damper lies across its wall, within the unit's own width.
    std::vector<double> OffsetsOf(const CSerrandeSect& damper) const override;
    double DrawSymbol(const SymbolCell& cell) override;

    // Production drawing (plate_production_drawing.cpp)

    void DrawProduction(infoPannelliSezione& module) override;
    /// 0 to 3, by accessory 999: where the bypass stands beside the pack.
    int GetTipoBypass() const;
    /// The maker's horizontal side of a pack that is not a square on its corner; 0 for one that is.
    double GetLatoOrizzEffettivo() const;
    double GetMargineEffettivo() const;
    PlatePackPlace GetPackPlace(const infoPannelliSezione& module);
    BypassCorners GetBypassCorners(const PlatePackPlace& place);
    double GetPosYSerrandaRicircolo(double kept) override;
    bool m_quotaTamponamenti = false; ///< The infill above and below the pack is dimensioned.
    double m_distTamponamento = 20;   ///< Of the infill lines inside the pack's outline, mm.

    // Formulas, air and price (plate_variables.cpp, plate_air.cpp, plate_price.cpp)

    double GetVariable(const QString& name) override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    /// Pa, of the droplet eliminator in the exhaust air; 0 without one.
    double GetEliminatorDrop();
    /// What the plates of a unit from the catalogue take of the air of the line, Pa, from the size's tests. Its
    /// candidate counts only the options around them, but the fan of each line moves its air through them.
    double TemplatePlatesDrop(AirLine line) const;
    /// The drop of the plates and of the options around them in the design season, as the page prints it.
    int PackDrop(AirLine line) const;
    /// The larger of the seasons' pack drops: each line's fan must give its pressure all year.
    int SizingPackDrop(AirLine line) const;
    double GetTechSheetValue() override;
    double GetWeight() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    /// The article of a candidate's bypass; "NOCODE" where the maker has none.
    QString GetCodiceBypass(const SRecuResult& candidate) const;
    void ComputePrice() override;
    void WriteOfferLines(OfferLines& lines) override;

    // The 3-D model (plate_export3d.cpp)

    void Export3D(C3DIntegrator& exporter, int module, double offset) override;
    std::optional<std::array<double, 2>> GetJointCut(const infoPannelliSezione& module, int wallIndex,
                                                     const infoOmega& joint) override;

    // Pages (plate_report.cpp)

    bool SelectReportTemplate() override;
    QStringList GetDescriptionLines() override;
    QString GetReportLabel(ReportTag tag) override;
    QString GetReportField(int field) override;
    std::optional<QString> GetRecoveryField(int field) override;

    // Stored
    double m_dpMax = 250; ///< Pa
    double m_minRend = 0; ///< %
    int m_larghBypass = 0;
    int m_posizione = kNoCandidate; ///< The chosen candidate.
    PackRequest m_datiCatalogo;
    bool m_latoEff = false; ///< The user has fixed the pack's width.
    bool m_altEff = false;  ///< The user has fixed the side of the plates.
    PlateMaker m_marca;
    bool m_bypassDampers = false; ///< The bypass is made with dampers around the pack.

    /// A standard model is built and tested with the pack of its catalogue row, whatever the room and the flow.
    bool BuiltWithCataloguePack() const;
    PackRequest m_cataloguePack; ///< Empty for a unit that is not a standard model.

    PlateMaker m_marcaDefault;
    float m_plateSpacing = -1; ///< mm, from the catalogue; -1 for any.
    double m_flowDivisor = 1;
    double m_hExtra = 0; ///< What the section stands above its row, as `GetHeight` last found it.

private:
    // The 3-D model (plate_export3d.cpp)

    /// The built-in filter's cells, behind the box of a damper on the section's start face when there is one.
    void ExportFilterCells(C3DIntegrator& exporter, int module, double offset, bool boxAtStart);
    void ExportRecirculationDamper(C3DIntegrator& exporter, int module, double x);
    /// Cells that lean on the pack's upper inlet face, as the production drawing lays them; `packCentre` is where the
    /// pack's centre stands along and up the module, mm.
    void ExportLeaningCells(C3DIntegrator& exporter, int module, const recovery_cells::LeaningBank& bank,
                            std::array<double, 2> packCentre);

    bool TakeUnitFlows(bool sameMachine);
    bool PackNoLongerFits();
    void FitPackToRoom();
    void ReadCatalogueRow(int machineId);
    void MatchMountingToUnit();
    void ApplyMounting(int value);

    /// What the leaning filter needs ahead of the pack.
    double LeaningFilterOverhang();
    double LengthAroundPack();
    double HeightAboveRow();
    double HeightNeededAbovePack();
    double TampSupOfTwoRows();
    bool IsCutForTransport();

    /// Leaves out the panels that an outer damper takes, or cuts its opening into one.
    void SetAperturaSerranda(infoPannelliSezione& module, CSerrandeSect& damper);
    void MarkDoor(infoPannelliSezione& module);
    QString SymbolPicture();
    void PreparaReportElettrici();
    void DrawPack(RecoveryPen& pen, const PlatePackPlace& place);
    void DrawPackDimensions(RecoveryPen& pen, const PlatePackPlace& place);
    infoOggettiCad DimensionStyle(const RecoveryPen& pen) const;

    /// The unit's inner size at the last set-up.
    int m_setUpBase = 0;
    int m_setUpHeight = 0;
};
