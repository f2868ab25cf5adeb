#pragma once

#include "core/money.h"
#include "core/texts.h"
#include "model/sections/section_kinds.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class AccessoryList;
class C3DIntegrator;
class CDBCmdBase;
class COffer;
class OfferLines;
class QPainter;
class QRectF;
class ReportPrinter;
class SectionSelection;
struct AirState;
struct CAccessorioInfo;
struct CQuotaLamiera;
struct DamperCandidate;
struct DamperRequest;
struct HintMessage;
struct PartProfile;
struct SaveContext;
struct SectionDamper;
struct SectionDoor;
struct SectionLayout;
struct SectionPrices;
struct SectionReport;
struct SectionSymbol;
struct SeparatorPrice;
struct SymbolCell;
struct elemdistbase;
struct infoOggettiCad;
struct infoOmega;
struct infoPannelliSezione;
struct infoSerranda;
struct DamperRect;
struct priceInfo;
struct svilPann;
enum class DamperFace;

enum class SectionEnd { Start = 1, End = 2 };

/// The frame profile with which a section meets its neighbour.
enum class ModuleJoin { None = 0, Profile = 1, Ring = 2, SecondSide = 10 };

/// Whether a tall or long section is shipped in one piece. `WholeUnit`: the unit itself is built as one block.
enum class Monoblocco { Split = 0, OneBlock = 1, WholeUnit = 2 };

enum class ClearanceSide { Lower = 0, Upper = 1 };

/// What a section asks of the inspection sections that are placed automatically.
enum class InspectionNeed { None = 0, Either = 1, Before = 2, After = 3 };

/// A stretch along a section, in mm from its start.
struct Stretch {
    double from = 0;
    double to = 0;
};

/// A numbered label of a report layout. `optional`: its row is dropped when the text is empty.
struct ReportTag {
    int number = 0;
    bool optional = false;
};

/// The root of every section of a unit. It owns all the section's state and answers what the offer, the casing,
/// the pricing and the printing ask; each family of sections overrides what it does differently.
///
/// Many answers are computed on demand and kept, so no virtual operation is const. Lengths are in mm, pressures in
/// Pa, weights in kg, times in minutes.
class CBaseSect {
public:
    CBaseSect(COffer& offer, SectionType type);
    virtual ~CBaseSect();
    CBaseSect(const CBaseSect&) = delete;
    CBaseSect& operator=(const CBaseSect&) = delete;

    // Identity and state by topic

    COffer& Offer() const { return m_offer; }
    SectionType GetSectType() const { return m_type; }
    bool Is(SectionType type) const { return m_type == type; }
    const infoCfgSezione& TypeInfo() const { return SectionTypeInfo(m_type); }
    /// The name given by `m_name`, else the text `PlacedNameId`.
    QString GetSectionName(bool printLanguage = false) const;

    // A section named by its place in the unit.
    /// The text of the section's name where it stands: `m_nameId` unless its kind is named otherwise there.
    virtual TextId PlacedNameId() const { return m_nameId; }

    AccessoryList& Accessories() const;             ///< accessory_list.h
    SectionLayout& Layout() const;                  ///< section_layout.h
    SectionDoor& Door() const;                      ///< section_layout.h
    SectionDamper& DamperState() const;             ///< damper.h
    infoSerranda& Damper() const;                   ///< damper.h
    SectionPrices& Prices() const;                  ///< price_lines.h
    SectionReport& Report() const;                  ///< section_report.h
    SectionSymbol& Symbol() const;                  ///< section_symbol.h
    std::vector<CQuotaLamiera>& SheetParts() const; ///< The formula-driven sheet-metal parts.

    /// The multi-section of which this section is a part, or null.
    CBaseSect* GetMultiSection() const { return m_owner && IsMultiSection(m_owner->m_type) ? m_owner : nullptr; }

    /// What decides the section's form. A section whose family has no selection class gets the plain one.
    SectionSelection& Selection();
    void SetSelection(std::unique_ptr<SectionSelection> selection);

    /// The sections that this one owns (dampers, coils, inner filters), in the order in which they are stored.
    virtual std::vector<CBaseSect*> SubSections() { return {}; }

    // Life cycle and storage

    /// Sets the section up for a catalogue size. Does nothing when it already is, unless `m_reinitialise` is set.
    virtual void InitMachine(int machineId);
    bool IsSetUpFor(int machineId) const { return m_initialised && !m_reinitialise && m_machineId == machineId; }
    virtual void OnInitMachine() {}
    /// True once the section's results are complete.
    virtual bool IsInitialized() { return m_initialised; }
    virtual bool Recalculate(bool /*skipDamper*/ = false) { return true; }
    /// Reads and writes the section's own rows; the base handles the accessories. False when a statement fails.
    virtual bool Load(CDBCmdBase& db, int sectionId);
    virtual bool Save(const SaveContext& context);

    // Status

    virtual bool HasError() { return m_error; }
    void SetError(bool error) { m_error = error; }
    bool HasWarning() const { return m_warning; }
    void SetWarning(bool warning) { m_warning = warning; }
    QString GetMessage() const { return m_message; }
    void SetMessage(const QString& text) { m_message = text; }
    TextId GetMessageId() const { return m_messageId; }
    void SetMessageId(TextId id) { m_messageId = id; } ///< `{}` for none.
    void SendHint(const HintMessage& hint) const;
    /// Asks for the unit's dimensions and displays to be brought up to date.
    void RequestUnitRefresh() const;

    // Place in the unit

    int GetPosition() const { return m_position; } ///< From 1; 0 while not placed.
    virtual void SetPosition(int position);
    bool IsOnTop() const { return m_onTop; }
    virtual void SetOnTop(bool onTop);
    int GetVisibleNumber() const { return m_visibleNumber; }
    virtual void SetVisibleNumber(int number) { m_visibleNumber = number; }
    AirLine GetAirLine() const { return m_returnLine ? AirLine::Return : AirLine::Supply; }
    /// The neighbours on the same line; null at its end.
    CBaseSect* Next(int distance = 1) const;
    CBaseSect* Prev(int distance = 1) const;
    CBaseSect* NextSkippingJunction() const;
    CBaseSect* PrevSkippingJunction() const;
    /// First or last of a row of the unit.
    bool IsFirst() const;
    bool IsLast() const;
    bool IsLastBeforeRipresa() const;
    /// Opens, closes or fills a stretch of casing, which runs between junctions and the ends of a line.
    bool IsPrima() const;
    bool IsUltima() const;
    bool IsAloneInModule() const;
    bool IsDownstreamOfFan();

    // Accessories

    /// The chosen value; -1 when the section has no such accessory.
    int GetValAccessorio(int accessory) const;
    void SetValAccessorio(int accessory, int value);
    int GetDefaultValAccessorio(int accessory) const;
    bool HasAccessorio(int accessory) const;
    bool HasValAccessorio(int value) const;
    /// The type whose accessories the catalogue lists for this section.
    virtual SectionType GetIdSezione() { return m_type; }
    /// The section's own default, in place of the catalogue's.
    virtual std::optional<int> GetAccessoryDefault(int /*accessory*/, const CAccessorioInfo&) { return {}; }
    /// Whether the accessory starts disabled, given what the catalogue says.
    virtual bool AdjustAccessoryValue(int /*accessory*/, bool disabled) { return disabled; }
    virtual void OnAccessoryListed(int /*accessory*/, CAccessorioInfo&) {}
    /// Called before the user's choice is stored, and for each value of a loaded section.
    virtual void OnAccessoryChanged(int accessory, int value);
    /// Called after the user's choice was stored and its enable and disable lists applied.
    virtual void SetupAccessoryCell(int /*accessory*/, int /*value*/) {}

    // Formulas

    /// A formula variable, named in any case. Overrides fall back to this one, and it to the unit's variables.
    virtual double GetVariable(const QString& name);
    /// A numeric setting as it holds for this section; -1 when missing.
    virtual double GetParameter(const QString& name);
    /// Evaluates "=@BASE@ - 95" and the like. An error is reported and gives 0.
    double EvalFormula(const QString& formula);
    /// A catalogue cell that holds either a formula ("=...") or a plain number.
    double EvalCell(const QString& text);
    /// Tells which sheet-metal part the formulas that follow are about.
    virtual void SetCurrentPartIndex(int index) { m_currentPart = index; }
    int GetCurrentPartIndex() const { return m_currentPart; }
    virtual void AddSheetMetalDims(std::vector<CQuotaLamiera>& /*parts*/) {}
    /// Draws the profile that the part's catalogue row names (`CQuotaLamiera::profile`), `bend` being the bend
    /// deduction of its sheet; a section with no profiles of its own draws none.
    virtual void DrawPartProfile(const CQuotaLamiera& /*part*/, double /*bend*/, PartProfile& /*profile*/) {}

    // Dimensions

    /// Computes the length and keeps it in `m_length`; -1 before `InitMachine`.
    virtual int GetLength();
    virtual int GetHeight();
    /// The length that the catalogue gives for the unit's size, else the type's default.
    int GetCatalogueLength() const;
    /// The length by the catalogue's formulas for this section's type, or for `type`. Where none applies it is
    /// `start`, by default the catalogue's length. While a unit is priced, the same length asked again with every
    /// input unchanged is the last one worked out (LengthReuse).
    int ComputeLength(std::optional<SectionType> type = {}, std::optional<int> start = {});
    virtual double AdjustLength(double length) { return length; }
    /// Rounds up to the step of the parameter STEPLEN.
    int RoundLengthUp(double length);
    static int LunghezzaIntera(double length) { return static_cast<int>(length); }
    /// The production length while production changes are in use, else the length last computed.
    double GetEffectiveLength() const;
    /// The length of a section that only holds a standard door.
    int GetLenPortinaStd() const;
    virtual double GetFreeLength(bool /*counted*/) { return 0; }
    /// The casing width that the section needs, when the unit's is not enough.
    virtual std::optional<double> CheckRequiredWidth(bool /*adjust*/) { return {}; }
    /// The clearance that the user has fixed for a side.
    std::optional<double> GetSideOffset(ClearanceSide side) const;
    virtual int GetLowerClearance();
    virtual int GetUpperClearance();
    virtual double GetBaseOmega();
    virtual double GetAltOmega(CBaseSect* damperHolder = nullptr);
    double GetDeltaXEsecutivo() const;
    double GetDeltaYEsecutivo() const;
    virtual void OnProductionSizeChanged(double /*oldLength*/, double /*oldHeight*/) {}

    // The section in the production view (base_sect_production.cpp)
    /// A rectangle of the production view, whole mm.
    struct ViewRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    /// Widens the rectangle of the section's damper in the production view where its parts stand out; `kind` is the
    /// damper's. The base leaves it.
    virtual void AdjustDamperRect(ViewRect& /*r*/, int /*kind*/) {}
    /// The lower edge of what the production drawing placed for the section, mm; 0 in the base.
    virtual double GetProductionBottom() { return 0.0; }
    /// How a wheel of the section is laid out for the drawing of its further part's dampers: 0, the only layout, has
    /// the recovery's damper drawing run there.
    virtual int GetWheelOrientation() { return 0; }
    virtual void ResetManualLayout();

    // Transport modules and walls

    virtual bool CanEndModule(double moduleLength, int sectionCount);
    virtual ModuleJoin GetModuleJoin(SectionEnd end);
    virtual Monoblocco GetMonoblocco();
    virtual int GetMixingArrangement() { return 0; }
    virtual void OnModuleSplit() {}
    /// The parts of a section that is split over modules: lengths 0 and height -1 when it is not.
    virtual double GetSplitLengthFirst() { return 0; }
    virtual double GetSplitLengthSecond() { return 0; }
    virtual double GetSplitHeight() { return -1; }

    // A section shipped in two transport modules
    /// Whether the section is split over two modules; `length` then takes the length of its part in the first module,
    /// or with `secondPart` in the module that continues it. False in the base, whose split lengths are 0.
    bool GetModuleSplit(double& length, bool secondPart)
    {
        const double first = GetSplitLengthFirst();
        if (first <= 0)
            return false;
        length = secondPart ? GetSplitLengthSecond() : first;
        return true;
    }
    virtual double GetWallLength() { return GetLength(); }
    virtual double GetMaxLenModulo();
    double GetMaxProfMacchina();
    virtual void BuildWalls(infoPannelliSezione& module);
    virtual void AddOmegaProfile(infoPannelliSezione& /*module*/) {}
    /// Where the section's own parts stand across a joint of the module's wall, from the joint's start to its end
    /// along it, mm: the workshop cuts the joint there. Nothing where they stand clear of it.
    virtual std::optional<std::array<double, 2>> GetJointCut(const infoPannelliSezione& /*module*/, int /*wallIndex*/,
                                                             const infoOmega& /*joint*/)
    {
        return std::nullopt;
    }
    void AddOmegaRing(infoPannelliSezione& module, int position);
    void AddRoofWall(infoPannelliSezione& module);
    virtual bool HasWallOnFace(int wall, const infoPannelliSezione& module);
    virtual double GetPanelGap();

    // Inspection door

    virtual bool NeedsInspection();
    /// `forCasing`: asked by the walls, the module split and the price, as opposed to the drawing.
    virtual bool HasInspectionDoor(bool /*forCasing*/ = true) { return false; }
    virtual bool HasSecondDoor() { return false; }
    virtual bool HasPressureDoor();
    virtual void SetPressureDoorFlag(bool /*pressure*/) {}
    virtual bool HasDoorAccessory() { return false; } ///< A porthole in the door.
    virtual bool HasAccessPanel() { return false; }   ///< A removable panel in place of a door.
    /// The wall that carries the door, given the one on the inspection side.
    int GetDoorSide(int inspectionWall) const;
    virtual double GetDoorWidth(double standardWidth) { return standardWidth; }
    virtual double GetDoorOpeningWidth(const infoPannelliSezione& module);
    virtual double GetDoorPosX(const infoPannelliSezione& module);
    virtual double GetDoorShift();
    virtual double GetSectMaxDoorHeight() { return 0; }
    virtual double GetMaxDoorHeight();
    virtual double GetAltezzaIspezione();
    /// Where the door may lie; nothing when no panel is to become a door.
    virtual std::optional<Stretch> GetDoorZone(const infoPannelliSezione& module);
    /// Marks the door among the developed panels of the module.
    virtual void SetDoorPanels(infoPannelliSezione& module);
    virtual void OnDoorPanel(svilPann& /*panel*/, int /*wall*/) {}
    void SetDoorHardware();

    // The door in the production drawing (base_sect_door_drawing.cpp)

    /// Draws the door and, with a second one, that too; `mayFlip` lets the hinges go to the far edge.
    virtual void DrawDoor(infoPannelliSezione& module, bool mayFlip = true, int secondLine = 0);
    void DrawDoorHardware(infoPannelliSezione& module, double x, double width, int side, bool farEdge, int secondLine);
    void AddDoorLeafCad(infoPannelliSezione& module, double x, double width, int side, bool farEdge);
    virtual double GetHandleSideOffset() { return 107.52; }
    virtual double GetHandleHeightOffset(bool middle);
    virtual double GetDoorRaise() { return 0; }
    virtual double GetHingeSideOffset(bool plan);
    virtual double GetHingeHeightOffset() { return 100.0; }
    virtual double GetHingeSpacing() { return -1.0; }
    virtual double GetHandleSpacing() { return -1.0; }
    virtual int GetPressureDoorType();
    virtual void OnDrawDoorHardware(double& /*x*/, double& /*y*/) {}
    virtual QString GetHingeBlockName() { return QStringLiteral("CERNLAT"); }
    virtual QString GetHandleBlockName() { return QStringLiteral("MANLAT"); }
    virtual QString GetPortholeBlockName() { return QStringLiteral("OBLOLAT"); }
    bool m_drawDoor = true;
    bool m_doorWithoutInspection = false;
    bool m_lateralHandle = false; ///< the narrow door's handles lie on their side
    double m_doorRaise = 0;       ///< of a narrow door, as last drawn

    // Dampers

    void DimensionaSerranda(CBaseSect& holder, const DamperRequest& request);
    virtual double GetDamperVelocity(CBaseSect& /*holder*/, double velocity, const DamperRequest&) { return velocity; }
    /// May change the size; false makes the sizing try again.
    virtual bool ValidateDamperSize(CBaseSect& /*holder*/, DamperCandidate&) { return true; }
    virtual void ConfigureDamper(CBaseSect& /*holder*/, DamperFace, const DamperRequest&) {}
    /// Places damper `index` of a row inside its stretch of the face, which starts at `offset`.
    void PlaceDamper(infoSerranda& damper, int index, double offset);
    bool CheckDamperSize(double width, double& height, int positionValue, bool internal, double airFlow);
    bool IsInternalDamper(int positionValue) const;
    virtual double AdjustDamperPanelPos(double position, int /*mode*/) { return position; }
    virtual double GetStackOffsetY(CBaseSect& /*holder*/, int /*view*/) { return 0; }
    virtual double GetFrontOffset();
    virtual int GetActuatorSide();
    virtual double GetActuatorOffset() { return 115; }
    int GetDamperMaterial() const;
    virtual double GetLenGiunto(bool /*second*/ = false) { return 160; }
    double GetLenFlangia(bool vertical = false) const;
    static double GetHoodDepth(double height);
    virtual bool IsSubDamper() { return false; }
    virtual bool SharesDamperWith(CBaseSect& /*other*/) { return false; }
    /// The recirculation damper of a heat recovery.
    virtual CBaseSect* GetRecoveryDamperData() { return nullptr; }
    virtual CBaseSect* GetRecoverySection() { return nullptr; }

    // Drain tray and droplet separator

    /// The section itself when it needs a drain tray.
    virtual CBaseSect* GetDrainTraySection(bool /*second*/ = false) { return nullptr; }
    virtual double GetLenBac() { return 0; } ///< 0 when the tray follows the module.
    virtual double GetAltBac();
    virtual double GetPosXBac();
    /// Where the section's own drain tray lies, from its start: its own length, or the section's, stopped short of a
    /// joint ring at either end, which stands across the floor there. The bills, the drawing and the model read it.
    Stretch TrayStretch();
    virtual double GetTrayOffset() { return 0; }
    virtual double GetTrayRaise() { return 0; }
    virtual QString GetTrayMaterialText() { return {}; }
    virtual double GetDrainPosX(double trayLength) { return trayLength / 2; }
    virtual double GetDrainPosY();
    virtual double GetDrainDiameter() { return GetDiametroScaricoStd(); }
    static double GetDiametroScaricoStd();
    int GetNForiVasca();
    virtual double GetSepWidth();
    virtual double GetSepHeight();
    virtual double GetSepDepth() { return 100; }
    virtual double GetSepOffsetX();
    virtual double GetSepOffsetY();
    virtual double GetSepFrameWidth() { return 30; }
    virtual int GetSepKind() { return 1; }
    virtual int GetNElemCV() { return 0; }
    virtual double GetAltElemCV() { return 0; }

    // Air and sound

    /// -1 before `InitMachine`.
    virtual double GetPressureDrop(AirLine line = AirLine::Supply);
    /// From the catalogue's curves; a velocity of 0 is the face velocity at the section.
    double GetTablePressureDrop(int curveId, double velocity = 0);
    /// Adds the section's points to the psychrometric chart.
    virtual void PropagateAirConditions() {}
    /// Fills in the air that enters the section's line, unless an empty section stands in the way: the section
    /// asks the one upstream, which asks on, and the first of the line fills the air in. `fromPosition` is that of
    /// the section that asked, -1 for none. True.
    bool GetOutletConditions(AirState& air, int fromPosition = -1) const;
    /// Asked by the section downstream at `fromPosition`: the air that enters this section's line. True.
    bool ForwardOutletConditions(AirState& air, int fromPosition) const;
    virtual double GetSaturationEfficiency(double /*velocity*/) { return 0; }
    /// The share of recirculated air for the energy class; -1 when the section has no say.
    virtual double GetRecirculationShare() { return -1; }
    virtual bool IsRecupero() { return false; } ///< One of a pair of run-around coils.
    virtual double GetPairedCoilValue(AirLine) { return 0; }
    virtual void CalcSoundAttenuation(double key, bool add = false);
    void SubtractAttenuation(OctaveBands& spectrum) const;

    // Price, weight and time

    /// Rebuilds both lists of price lines and sums them; negative, after a message, when a price is missing.
    virtual Money GetPrice();
    /// Fills `Prices().base` from the accessories, the sheet-metal parts and the door.
    void BuildPriceLines();
    /// Fills `Prices().own`, which is empty on entry.
    virtual void ComputePrice() {}
    /// One line per code, each with its bill line. "-1" leaves a line at zero; a missing code is reported.
    std::vector<priceInfo> LoadPriceLines(const QStringList& codes);
    /// The line of one code, without a bill line. A missing code is reported, and leaves the section without a price.
    priceInfo LookUpPrice(const QString& code);
    /// The code that a placeholder such as "@PRICEGSMM@" stands for; "-1" for none.
    virtual QString ResolvePriceCode(const QString& placeholder);
    virtual QString MapPriceCode(const QString& code) { return code; }
    virtual void AdjustPriceLine(priceInfo&, const QString& /*code*/, int /*partKind*/) {}
    /// False when a price of zero counts as not found.
    virtual bool IncludePriceLine() { return true; }
    /// The price line of the section's own sheet metal, in `material` where a part follows the unit's.
    virtual priceInfo GetListPrice(int material, bool addBomLines = true);
    /// A size of 0 or less is the unit's. Adds the separator's bill line.
    SeparatorPrice GetSeparatorPrice(int separatorType, int width, int height);
    /// Appends the bill line of a price line and links the two. The reference holds until the next one is added.
    elemdistbase& AddElemDistBase(const QString& description, priceInfo& line);
    virtual void AddBomItems(std::vector<elemdistbase>& unitLines);
    virtual double GetPanelArea(); ///< m²
    virtual double GetWeight();
    double GetSheetMetalWeight();
    double GetAccessoriesWeight();
    void LoadTempi(std::optional<SectionType> type = {});
    virtual double ComputeProductionTime();

    // Price detail and report pages

    virtual void WriteDimensionLines(OfferLines& lines);
    virtual void WriteOfferLines(OfferLines& /*lines*/) {}
    void WriteCommonOfferLines(OfferLines& lines);
    virtual void WritePriceDetail(OfferLines& lines, bool brief);
    virtual QStringList GetDescriptionLines() { return {QString()}; }
    /// Lists the layouts to print in `Report().pages`; false when there is none.
    virtual bool SelectReportTemplate();
    virtual void PrintReportGrid(ReportPrinter& printer);
    virtual int GetReportExtraLines() { return 0; }
    /// The value of a "/v" tag; " " for a number that the section does not know.
    virtual QString GetReportField(int field);
    /// The text of a "/d" tag.
    virtual QString GetReportLabel(ReportTag tag);
    /// The chosen value of accessory `tag.number`, when it is one to print.
    QString GetAccessorioText(ReportTag tag) const;
    /// The field that the brand prints in place of `field` of a block; -1 hides it.
    static int MapReportField(const QString& block, int field);
    /// In a window, or in a printed grid.
    virtual void DrawReportGraph(QPainter&, const QRectF&, bool /*printed*/) {}

    // Sketch of the unit

    /// Draws `Symbol().picture` and returns the width that it takes. Overrides choose the picture first.
    virtual double DrawSymbol(const SymbolCell& cell);
    virtual bool GetSymbolFlip(bool flipped);
    virtual QString GetSymbolLabel() { return {}; }
    virtual bool CanOpenDoorSymbol();

    // Production drawing and 3-D model

    /// Puts the section's objects into the module's production drawing data; the base draws the connection flange
    /// of the unit's first and last section.
    virtual void DrawProduction(infoPannelliSezione& module);
    /// Where the production drawing numbers the section along its length, mm.
    double GetMidLength();
    /// How far the section's dampers, flanges and hoods stand out of the casing at the inlet end, at the outlet end
    /// and above the top, and the width of its symbol (not above 0 when it draws none), mm; set by its drawing.
    struct DrawingReach {
        double inlet = 0;
        double outlet = 0;
        double top = 0;
        double symbol = 1;
    };
    DrawingReach m_drawingReach;

    // The section in the unit's production drawing (base_sect_production.cpp)
    /// The area that the section's blocks and objects take in the production drawing, mm.
    struct DrawingArea {
        double left = 0, bottom = 0, right = 0, top = 0;
        bool empty = true;
        void Add(double x1, double y1, double x2, double y2);
    };
    /// Emptied each time the module split asks the section to draw, grown by what the drawing places for it.
    DrawingArea m_drawingArea;
    /// The number that the production drawing gives the section; -1 until it does.
    int m_drawingNumber = -1;
    /// Where the section's symbol stands in the chain of symbols of the production drawing, and the width that it
    /// adds to its row there, mm; set each time the symbol is inserted.
    DrawingArea m_cadBox;
    double m_cadWidth = 0;
    /// What the section's symbol adds to its width in the chain of symbols, mm.
    virtual double GetCadSymbolExtra(int /*view*/, bool /*secondView*/) { return 0; }
    /// The side of the unit from which the section is inspected.
    virtual int GetInspectionSide();

    void BuildDrainTrays(infoPannelliSezione& module, double x = 0);
    /// Draws the droplet separator's frame at `x` along the module, `depth` deep; `framed` adds its bent frame.
    void BuildSeparator(infoPannelliSezione& module, double x, double depth, bool framed = false);
    /// Adds `object` mirrored into the view of the outlet end.
    void AddCadVistaUscita(infoPannelliSezione& module, infoOggettiCad object, bool onlyAtEnd) const;
    /// Adds the section's sheet-metal parts to its module's 3-D model; the sections with components add those after.
    virtual void Export3D(C3DIntegrator& exporter, int module, double offset); ///< base_sect_export3d.cpp

    // Dampers in the production drawing (damper_cad*.cpp). The host section, on which these run, draws the damper
    // of `damper` that stands in one of its faces; views are numbered as the walls (`cad_view`).

    /// The end face; `x` is the drawing x of that end.
    void AddCadSerrandaFrontale(infoPannelliSezione& module, CBaseSect& damper, double x, bool internal,
                                int unused = -1);
    /// The side wall `side` (0 or 1), offset along the unit by `x`.
    void AddCadSerrande(infoPannelliSezione& module, CBaseSect& damper, double x, bool internal, int side);
    /// The top or bottom wall; `y` is the damper's origin across the unit, -1 for the module's height. Its outlines
    /// carry `sectionPosition`, -1 for the host's own.
    void AddCadSerrandaOrizzontale(infoPannelliSezione& module, CBaseSect& damper, double x, bool internal, double y,
                                   int sectionPosition = -1);
    /// An outline of the host's own damper in the box (x1, width, y1, y2): `view` 1 in the side views with its lips
    /// and flaps, 0 its face in the end views; `height` is the damper's size across that view.
    void AddCadSerranda(infoPannelliSezione& module, const DamperRect& box, double height, int view);

    /// The heights of two dampers one above the other in a face, as dimensions beside the section at `x`: `view` 1
    /// the side view, any other the plan, which gets only the reference. `second` may be null.
    void AddCadQuoteSerranda(double x, int view, CBaseSect& first, CBaseSect* second, infoPannelliSezione& module);

    // The outlines and part stacks of a placed damper
    void AddCadSagomaSerrandaFrontale(infoPannelliSezione& module, const DamperRect& r, int face, double size,
                                      int count, bool internal, bool rotated, int sectionPosition,
                                      CBaseSect* damper = nullptr, int actuatorChoice = 0);
    void AddCadSagomaSerrandaOrizzontale(infoPannelliSezione& module, const DamperRect& r, int face, bool opening,
                                         bool internal, double size, int count, int sectionPosition,
                                         CBaseSect* damper = nullptr, int actuatorChoice = 0);
    void AddCadSagomaSerrandaLaterale(infoPannelliSezione& module, const DamperRect& r, int face, bool internal,
                                      int side, double size, bool rotated, CBaseSect* damper = nullptr);
    virtual void AddCadFlangiaSerranda(infoPannelliSezione& module, CBaseSect& damper, const DamperRect& r, int face,
                                       bool internal, int sectionPosition);
    virtual void AddCadFlangiaSerrandaOrizzontale(infoPannelliSezione& module, CBaseSect& damper, const DamperRect& r,
                                                  int face, bool internal);
    virtual void AddCadFlangiaSerrandaLaterale(infoPannelliSezione& module, CBaseSect& damper, const DamperRect& r,
                                               int face, int side, bool internal);

    // The parts that stand out of the casing
    void AddCadGiunto(int view, double y0, double depth, infoPannelliSezione& module, double xEnd, bool second,
                      CBaseSect* damper);
    void AddCadGiuntoCoppia(double x0, double yA, infoPannelliSezione& module, double depth, double yB,
                            bool onTopOrBottom, bool onEndFace, bool withPosition);
    void AddCadGriglia(int view, double y0, double depth, infoPannelliSezione& module, double xEnd, CBaseSect* damper);
    void AddCadGrigliaTrasversale(int view, double y, double depth, infoPannelliSezione& module, double x);
    void AddCadFlangia(int view, double y0, double depth, infoPannelliSezione& module, double xEnd);
    void AddCadFlangiaTrasversale(double x, double yLow, infoPannelliSezione& module, double span, double yHigh,
                                  bool onTopOrBottom);
    void AddCadTelaioSerranda(int view, double y, double span, infoPannelliSezione& module, double xEnd, bool outward,
                              double size, bool internal);
    void AddCadCuffiaPianta(int view, double y, double span, infoPannelliSezione& module, double xEnd, bool mirrored);
    /// A hood of a top or bottom damper, which is not drawn.
    void AddCadCuffiaTrasversale(infoPannelliSezione& module);
    /// The louvre pitch of a grille, mm.
    double GetPassoGriglia() const;

    // What a host answers to the damper drawing
    virtual double GetDashPenScale() { return 0.2; }
    /// The damper drawn as `object` shows its actuator; every damper does.
    virtual bool HasActuator(const infoOggettiCad& object, int face);
    virtual double GetActuatorWidth() { return 12.0; }
    /// 1: a damper's position lies behind its damper box.
    virtual int GetDamperFrameMode() { return 1; }
    /// The layer of an opened door leaf drawn at this section.
    virtual QString GetDoorLeafLayer() { return QStringLiteral("int"); }
    virtual double GetDamperFrameWidth() { return 28; }
    virtual double GetDamperEdgeOffset() { return 0; }
    virtual void AdjustTopDamperPartPos(double* /*position*/, int /*part*/, CBaseSect* /*damper*/, int /*face*/) {}
    virtual void AddCadGiuntoExtra(int /*view*/, double* /*position*/, int* /*depth*/, CBaseSect* /*damper*/,
                                   bool /*pair*/)
    {
    }
    virtual bool GetSpecialDamperPart(int /*view*/, double* /*position*/, int* /*depth*/,
                                      infoPannelliSezione* /*module*/, double /*xEnd*/, CBaseSect* /*damper*/)
    {
        return false;
    }
    virtual bool IsGiuntoSenzaTelaio(bool /*second*/) { return false; }
    virtual bool HasGrigliaExtra() { return false; }
    virtual void AddCadGrigliaExtra(infoPannelliSezione& /*module*/, int /*depth*/, double /*pitch*/, double /*band*/,
                                    double /*xEnd*/, double /*edge*/, int /*view*/)
    {
    }
    /// May change the height and width of a damper's hole before its parts are drawn; no section does.
    virtual void AdjustDamperPosition(int& /*height*/, int& /*width*/, const infoSerranda& /*damper*/,
                                      CBaseSect& /*section*/, int /*mode*/)
    {
    }
    /// Draws what stands beside a damper of an end face once it is placed: `kind` 1 the side view, 4 the plan.
    virtual void DrawStackedParts(const DamperRect& /*r*/, int /*kind*/, CBaseSect& /*damper*/,
                                  infoPannelliSezione& /*module*/, bool /*split*/)
    {
    }
    // The dampers shared with a neighbour (damper_cad_linked.cpp)
    /// Draws the dampers of `holder` that stand in `wall`, a face this section shares with its neighbour: on the
    /// outlet end or the floor in the plan, spanning r[0]..r[1] along the unit, on a side wall in that wall's view
    /// at the heights r[2]..r[3]. Writes where the first of them starts and ends along the face into r[2] and r[3].
    void DrawLinkedDampers(infoPannelliSezione& module, CBaseSect& holder, std::array<double, 4>& r, int wall);

    /// Asked after a damper of the top, bottom or a side wall, and of an end face, has been drawn.
    virtual void OnHorizontalDamperCad(const DamperRect& /*r*/, int /*face*/, double /*x*/, double /*y*/,
                                       infoSerranda& /*damper*/, infoPannelliSezione& /*module*/, int, int)
    {
    }
    virtual void OnFaceDamperCad(const DamperRect& /*r*/, int /*face*/, double /*x*/, double /*y*/,
                                 infoSerranda& /*damper*/, infoPannelliSezione& /*module*/, int, int)
    {
    }

    /// How far the damper parts stand out of the side wall drawn as view 1 and of that drawn as view 3, mm; the
    /// ends and the top are in `m_drawingReach`.
    struct DamperSideReach {
        double side = 0;
        double farSide = 0;
    };
    DamperSideReach m_damperSideReach;
    QString m_damperLayer;          ///< empty for "SERRANDE"
    bool m_detachedDrawing = false; ///< its damper objects carry no section position
    bool m_damperInlet = false;     ///< its end-face damper stands at the inlet of its line

    // Hooks of the casing, the production drawing and the layouts, which a section type may answer otherwise
    /// How many accessories the section's type has in the catalogue: the rows that its accessory grid makes room for.
    virtual int GetCfgId();
    /// The x of a part that the fan section lays out with its outlet damper (in `view`, `depth` deep), where the
    /// layout computed it.
    virtual double AdjustFanPartX(int /*view*/, double x, int /*depth*/) { return x; }
    /// Whether the droplet separator stands in a bent frame, and on support bars across the unit.
    virtual bool HasSepBentFrame() { return false; }
    virtual bool HasSepSupportBars() { return false; }
    /// How far the section reaches back over the one before it, mm: the door zone of the next section starts that
    /// much earlier.
    virtual double GetOverlapLength() { return 0.0; }
    /// The value of an accessory as the damper sizes ask it of the section.
    virtual int QueryValAccessorio(int accessory) { return GetValAccessorio(accessory); }
    /// Told once the section has built its walls into a record of its module (`part`, the record's kind).
    virtual void OnModuleBuilt(infoPannelliSezione& /*module*/, int /*part*/) {}
    /// What the layouts add to the unit's inner width and height at the section, mm.
    double GetCorrezioneBase() const { return 0.0; }
    double GetCorrezioneAltezza() const { return 0.0; }

    // The section's row in the offer
    int IDSezOfferta = -1;
    int IDACCHRH = -1;  ///< The unit accessory that created the section; the formula variable ACCTYPE.
    int LENCUSTOM = -1; ///< The length that the user has fixed; -1 for none.
    QString NOTE;

    TextId m_nameId{};
    QString m_name;
    CBaseSect* m_owner = nullptr; ///< Of a sub-section.
    int m_machineId = -1;
    bool m_initialised = false;
    bool m_reinitialise = false;
    bool m_modified = false;
    bool m_updateViewsOnAccessory = false;
    bool m_noEurovent = false;

    // Set when the unit's sections are renumbered
    bool m_returnLine = false;
    bool m_reversedFlow = false; ///< The air runs from the higher positions to the lower.
    InspectionNeed m_nInspectionNeed = InspectionNeed::None;

    // The last results of GetLength and GetHeight
    int m_length = 0;
    int m_height = 0;

    int m_pressureDropId = -1; ///< The curve that the base `GetPressureDrop` reads; 0 or less for none.
    double m_faceVelocity = 0; ///< m/s, of the last look-up.
    OctaveBands m_attenuation{};

protected:
    /// For a class that serves several types; takes the new type's name and pressure-drop curve.
    void SetSectType(SectionType type);
    /// `BuildWalls` of a section that is never shipped in parts: it has no walls in the further parts of its module,
    /// and none at all before it is initialised.
    void BuildWallsInOnePart(infoPannelliSezione& module);

private:
    struct State;

    CBaseSect* Neighbour(int steps) const;
    /// False for a part of a multi-section that has other parts on that side.
    bool ReachesEnd(SectionEnd end) const;

    COffer& m_offer;
    SectionType m_type = SectionType::None;
    int m_position = 0;
    int m_visibleNumber = 0;
    int m_currentPart = -1;
    bool m_onTop = false;
    bool m_error = false;
    bool m_warning = false;
    TextId m_messageId{};
    QString m_message;
    std::unique_ptr<State> m_state;
};

/// A section whose report layout is named after its type, "10.ogl", until its class says otherwise.
class CBaseSectGrid : public CBaseSect {
public:
    CBaseSectGrid(COffer& offer, SectionType type);
};
