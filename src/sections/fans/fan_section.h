#pragma once

#include "makers/fans/fan_record.h"
#include "model/offer/section_roles.h"
#include "model/offer/unit_summary.h"
#include "model/sections/base_sect.h"
#include "sections/fans/fan_data.h"
#include "sections/fans/fan_production.h"

#include <QSizeF>

#include <functional>
#include <optional>

/// The section that holds a unit's fan, or its wall of fans, with motor, drive and base frame.
///
/// Only `request` is stored. The selection finds the fans for it, and writes the one that is chosen into the other
/// records; length, walls, weight, price and pages follow from those.
class CVentMandata : public CBaseSectGrid, public FanRole, public Summarised<FanResults> {
public:
    static constexpr int kTwinFan = 10;

    explicit CVentMandata(COffer& offer);

    FanRequest request;
    FanDuty duty;
    FanLimits limits;

    RISVENT m_RisVent; ///< The chosen fan.
    FanKind tipoVentola = FanKind::Forward;
    int diametro = 0;       ///< Impeller size.
    int tipoGemello = 0;    ///< `kTwinFan` for two impellers on one shaft, else 0.
    int opzioneGemello = 0; ///< 1 asks for such a fan.
    int nVentTot = 1;       ///< The fans that share the flow in a fan wall.
    FanDimensions dimensions;
    DATIMOTORE infoMotore;
    FanElectrics electrics;
    BeltDrive datiTrasmissione;
    FanBaseFrame frame;
    FanOutlet outlet;
    FanSound sound;
    FanPriceRows priceRows;

    bool selezioneValida = false;    ///< No input has changed since the last calculation.
    bool invertiVentilatore = false; ///< It blows against the order of the sections.
    bool fillingList = false;        ///< Candidates are being tried in turn: no messages.
    bool curveRefresh = false;
    FanCurves curveBuffers; ///< The map of the chosen fan, where its maker gives one on request.
    QString noFanReason;    ///< What the maker's adapter knows of why it offered no fan; empty when it offered some.
    int verticalValue = 0;  ///< Not 0: the sections after an upward outlet stand on the fan.

    /// Called when the catalogue has changed maker and series.
    std::function<void()> onMakerImposed;

    // Life cycle, storage and small answers (fan_section.cpp)

    /// Forgets the chosen fan, with its motor, drive and frame.
    void InitDefaults();
    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    bool Recalculate(bool skipDamper = false) override;
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    void SetOnTop(bool onTop) override;
    void SetupAccessoryCell(int accessory, int value) override;
    void UpdateAirData();
    void LoadVentilatoriCatalogo();
    bool IsCatalogoDefault() const { return limits.catalogoDefault; }
    /// The catalogue prescribes fans for this unit, and the candidate is none of them.
    bool IsNotInCatalogue(const RISVENT& candidate) const;
    /// The impellers that the catalogue allows in the unit's size for a fan of this kind, mm; 0 for no limit.
    ImpellerRange AllowedImpellers() const;

    bool IsMadeBy(FanMaker maker) const { return request.marca == maker; }
    bool Has(int accessory, int value) const { return GetValAccessorio(accessory) == value; }
    /// By the construction, which the selection keeps in step with the accessory that `WantsPlugFan` reads.
    bool IsPlugFan() const { return tipoVentola == FanKind::Plug; }
    bool WantsPlugFan() const { return Has(acc::FanType, val::PlugFan); }
    /// Tells which of the maker's sound spectra apply.
    bool IsNotPlugFan() const;
    bool IsECFan(bool anySize = false) const;
    /// %, the kind by which fans are compared: static for a plug fan, of the whole system for Gebhardt's.
    double EfficiencyOf(const RISVENT& fan) const;
    bool IsTwinFan() const { return tipoGemello == kTwinFan; }
    bool IsFanWall() const { return request.nVentParete > 1; }
    bool HasMotor() const { return infoMotore.motorId != DATIMOTORE::kNone; }
    bool IsMotorBeside() const { return Has(acc::FanMotorPosition, val::MotorBesideFan); }
    bool HasEndOutlet() const;
    /// Through the roof or the floor, as is also assumed of a fan that has no choice of outlet.
    bool HasVerticalOutlet() const;
    bool HasOutletDamper() const { return Has(acc::FanDamper, val::WithFanDamper); }
    bool HasSecondOutletDamper() const;

    int GetMotorSupplyKind() const { return Has(acc::FanMotorKind, val::StandardMotor) ? 2 : 1; }
    QString GetSupplyText(bool withUnit);
    QString GetProtectionText() const;
    QString AddPaintCode(const QString& code) const;
    QString GetMainSwitchCode(const QString& code) const;
    QString GetJointCode() const;
    QString GetNetCode() const;
    static constexpr double GetPressureReserve() { return 20; }

    int LayoutCode() const override { return static_cast<int>(tipoVentola); }
    int LayoutCode2() const override { return tipoGemello; }
    bool IsInverted() const override { return request.inv; }
    bool BlowsUpwards() const override { return verticalValue != 0; }
    bool HasLineMark() const override { return curveRefresh; }
    int FanSize() const override { return diametro; }
    int OutletSize() const override;
    FanResults SummaryResults() override;
    /// The results of one of its candidate fans, as the unit's summary gives those of the chosen one.
    FanResults ResultsOf(const RISVENT& candidate) const;

    // Air, sound and weight (fan_air.cpp, fan_weight.cpp)

    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    /// Adds up the pressure drops of the fan's line; -1 while one is not known.
    int CalcPerditeCaricoUnita(bool verifica);
    int GetPerditeInterne() const { return duty.perditeInterne; }
    int GetPressioneStatica() const { return static_cast<int>(m_RisVent.staticPressure); }
    double GetPotenzaAssorbita() const;
    /// `side` is 0 for the inlet. The fan's own spectrum counts as a negative attenuation.
    void CalcSoundAttenuation(double side, bool add = false) override;
    double GetWeight() override;

    // Dimensions of the fan (fan_dimensions.cpp)

    /// From the catalogue; false, with nothing changed, when it lacks the fan.
    bool LoadDimensioniVentilatore();
    /// From the catalogue, else from the program's own tables.
    void ApplyBuiltInDimensions(int size);
    void AdjustDimensionsToOutlet(bool sideView);
    /// A bare impeller whose base frame the catalogue lists by motor power.
    bool HasListedBaseFrame() const;

    // Room in the casing (fan_geometry.cpp)

    int GetLength() override;
    std::optional<double> CheckRequiredWidth(bool adjust) override;
    int GetUpperClearance() override;
    int GetLowerClearance() override;
    double GetAltezzaNecessaria();
    int GetAltezzaBasamento();
    double GetLenGiunto(bool plugFanAware = false) override;
    /// The length of a plug fan with its motor. Also settles `dimensions.offsetPF`.
    double GetPlugFanLength();
    double GetPlugFanClearance();
    double GetLenBas1(double fallback) const;
    double GetLenBasVent(double fallback) const;
    /// Of a motor beside the fan: its widest part, and the least gap between the pulleys.
    struct SideDrive {
        int widest = 0;
        double spread = 0;
    };
    SideDrive GetSideDrive() const;
    double GetSideMotorFanLength() const;
    double GetTopOutletFanLength() const;
    /// 0 by 0 when `count` such fans do not fit in the unit.
    FanWallGrid GetFanWallGrid(int count, double size, const RISVENT* fan) const;
    /// Nothing for a single fan, or a wall that does not fit.
    std::optional<FanWallGrid> GetFanWallLayout() const;
    std::vector<double> GetFanWallCentres(bool vertical) const;

    // Direction and neighbours (fan_position.cpp)

    /// Where the partition of a plug fan stands.
    struct Diaphragm {
        CBaseSect* carrier = nullptr;
        bool downstream = false;
        bool needed = false;
    };
    void UpdateInvertiVentilatore();
    /// The opening of the fan lies towards the end of the unit. That of a plug fan is its inlet.
    bool FacesForwards() const { return WantsPlugFan() == request.inv; }
    bool IsAloneInUnit() const;
    bool IsLastOfUnit() const;
    bool OpensHorizontalRow() const;
    bool OpensVerticalUnit() const;
    /// First on top in a unit with a heat wheel, where the air runs backwards.
    bool OpensWheelRow() const;
    /// First in its row, and drawing through the whole face.
    bool HasFreeFirstEnd() const;
    /// At the start of the second row of a side-by-side unit.
    bool IsBesideReturnSection() const;
    /// A `wall::Index`.
    int GetOutletFace() const;
    /// The wall of a plug fan's roof or side outlet; a side outlet faces away from the door.
    int SecondOutletFace() const;
    /// How far above the wall's foot that outlet's place is measured: a side wall of a one-block unit holds both rows.
    int SecondOutletFloor() const;
    Diaphragm FindDiaphragmSection() const;
    bool IsClosingPanelSide() const;
    bool CanEndModule(double moduleLength, int sectionCount) override;
    ModuleJoin GetModuleJoin(SectionEnd end) override;

    // Walls, outlet and door (fan_walls.cpp, fan_outlet.cpp)

    void BuildWalls(infoPannelliSezione& module) override;
    void SetDoorPanels(infoPannelliSezione& module) override;
    /// 0 for an outlet wall of one panel; 1 when it is divided by joints above and below the outlet, 2 by profiles.
    int GetOutletDivisionKind() const;
    /// Between the outlet and the profiles that frame it.
    QSizeF GetOutletPlay() const;
    /// Leaves in `dimensions.altVent` the height by which a plug fan is placed; the caller puts the real one back.
    void PrepareOutletOffset();
    void AddOutletJointOpening(infoPannelliSezione& module);
    double GetPanelGap() override;
    void SizeOutletDamper();
    /// Sizes and places the opening of a plug fan in the roof or a side.
    void SizeSecondOutlet();
    void UpdateOutletDistance();
    double GetOutletOmegaX();
    void OnProductionSizeChanged(double oldLength, double oldHeight) override;
    // In the production view (fan_production_view.cpp)
    void AdjustDamperRect(ViewRect& r, int kind) override;
    double GetProductionBottom() override;
    /// Whether the second outlet's joint is already set in a panel of `face`; no panel carries it ahead of its cut.
    bool IsOutletJointPlaced(const infoPannelliSezione& module, int face, const infoSerranda& joint) const;
    bool HasInspectionDoor(bool = true) override { return true; }
    bool HasSecondDoor() override { return request.doppio || opzioneGemello == 1 || IsFanWall(); }
    bool HasDoorAccessory() override { return Has(acc::FanPorthole, val::FanPorthole); }
    bool HasPressureDoor() override { return WantsPlugFan(); }
    double GetDoorPosX(const infoPannelliSezione& module) override;
    double GetDoorShift() override;

    // Formula variables and symbol (fan_variables.cpp, fan_symbol.cpp)

    double GetVariable(const QString& name) override;
    double DrawSymbol(const SymbolCell& cell) override;
    bool GetSymbolFlip(bool flipped) override { return flipped != request.inv; }
    QString GetSymbolLabel() override { return QStringLiteral("SVE"); }

    // Codes, price, base frame and belt drive

    /// No belts: the impeller sits on the motor's shaft.
    bool IsTrasmissioneDiretta() const;
    /// Cuts the power of a Comefri plug fan's motor to the two decimals of its code.
    QString GetCodiceVentilatore();
    /// "-1" when the motor is in the fan's price.
    QString GetCodiceMotore() const;
    /// The motor's article as it is bought apart, whatever the fan; nothing for a kind of motor that has none.
    std::optional<QString> MotorArticle() const;
    /// The price list has the fan's own article; true while the fan has none yet (a plug fan without its motor).
    bool HasPricedArticle();
    /// `which` is 1 for the motor's pulley, 2 for the fan's.
    QString GetCodiceBussola(int which) const;
    QString GetInverterCode() const;
    QString GetSwitchCode() const;
    /// A plug fan whose maker sells the impeller alone.
    bool IsMotorBoughtApart() const;
    /// Of fan and motor, as the offer would list them; -1 when one has no price.
    Money GetPrezzoCatalogo();
    QString ResolvePriceCode(const QString& name) override;
    void ComputePrice() override;
    /// Off the list prices, as fractions.
    double GetFanDiscount() const;
    double GetMotorDiscount() const;
    /// False when the catalogue has no base frame, or no mounts, for the fan.
    bool SelezionaBasamento();
    double GetPesoSuAmmortizzatori() const;
    int GetShaftDiameter() const;
    /// Chooses pulleys, bushes and belts. When the catalogue lacks one, the motor is given up.
    bool CalcTrasmissione();
    /// Without arguments, for the pulleys that are already chosen.
    bool SelezionaCinghia(int firstDiameter = 0, int secondDiameter = 0, QString profile = {});

    // Price detail and report pages

    bool SelectReportTemplate() override;
    bool SkipCurvePage() const;
    void UpdateCurvePageFlag();
    void DrawReportGraph(QPainter& painter, const QRectF& area, bool printed) override;
    QString GetReportField(int field) override;
    QString GetReportLabel(ReportTag tag) override;
    void WriteOfferLines(OfferLines& lines) override;
    QStringList GetDescriptionLines() override;

    // Production drawing (fan_production_drawing.cpp, fan_production_blocks.cpp, fan_block_names.cpp)

    FanProductionValues production;
    void DrawProduction(infoPannelliSezione& module) override;
    /// The second outlet of a plug fan, in the roof or a side: its damper outline, its joint and their dimension.
    void AddOutletJointDrawing(infoPannelliSezione& module);
    /// The frame and blades of a damper standing from `y` to `y2` over `h` from `x` back, on the damper layer, in a
    /// `cad_view`.
    void AddCadPaleSerranda(double x, double y, infoPannelliSezione& module, double h, double y2, int view);
    /// The outline of the second outlet's damper over the roof at `x`, from `A` up over `K`, in the elevation and at
    /// the end.
    void DrawSecondOutletDamper(infoPannelliSezione& module, double x, double A, double K);
    /// The fan's drawing position, outline and dimensions in one view, and in the first call the catalogue checks.
    void AddProductionBlocks(bool sideView, infoPannelliSezione& module);
    bool IsReturnPlugFan() const { return duty.ripresa && IsPlugFan(); }
    QString GetCadBlockName();
    static QString GetMotorBlockSuffix() { return QStringLiteral(" M1"); }
    /// Whether the library has a block whose name begins with `name`; else `alternative` gets the name to use.
    bool FindCadBlock(const QString& name, QString& alternative);
    /// Puts the dimension on the production layer where the fan's place asks for it.
    bool GetProductionDimensionLayer(infoOggettiCad* object) const;
    double GetEndWallOffset() const;
    double GetFanStartX(const infoPannelliSezione& module);
    double GetMotorSideX(const infoPannelliSezione& module, double x);
    void ComputeFanPositionX(const infoPannelliSezione& module, double x);
    double GetZiehlBlockOffset() const;
    double GetSizeBlockOffset() const;
    /// With the profile's TESTMOTORI or TESTVENTILATORI at 1, lays out every motor's or every fan's blocks of the
    /// catalogue in the elevation; the motors' check then offers to correct the weights that the catalogue lacks.
    void RunCatalogueChecks(infoPannelliSezione& module);
    /// The outlet direction, `acc::FanOutlet`; -999 when the section has no such accessory.
    int GetOutletDirection() const;

    // The 3-D model (fan_export3d.cpp)

    void Export3D(C3DIntegrator& exporter, int module, double offset) override;

    bool paginaCurva = true;   ///< The fan's map is printed.
    bool curveLogScale = true; ///< Of the map on the screen, while `curveRefresh` is set.
};

/// A two-damper mixing box that a heat recovery after it on a single deck has put on the return line: it takes the
/// room air where the user has it take in the outdoor air.
bool IsBoxBeforeRecoveryOnOneDeck(const CBaseSect& section);

/// A mixing box of three dampers and a heat recovery lie in both air lines: the fans of both overcome their drop. So
/// does a two-damper box before a heat recovery on a single deck that recirculates room air into the supply.
bool CountsOnBothLines(const CBaseSect& section);

/// The key under which the catalogue lists a Gebhardt plug fan with its motor, and the price list prices it: the
/// designation without its family and its last group.
QString GebhardtPlugFanCode(const RISVENT& fan);
