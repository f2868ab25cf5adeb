// The plenum's formula variables, price, texts and symbol.

#include "sections/other/plenum.h"

#include "core/config.h"
#include "core/format.h"
#include "core/text_tools.h"
#include "model/casing/sheet_metal.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"
#include "model/sections/variable_table.h"

#include <algorithm>
#include <map>

namespace {

constexpr TextId kBalancingName{10355};
constexpr TextId kAccessPanel{12959};
constexpr TextId kLengthText{90900};
constexpr TextId kDescription{102320};
constexpr TextId kCasingArea{356058};

constexpr int kPresetPressureDropCurve = 16;

/// What goes with a value of the length accessory.
struct StandardLength {
    int value;
    const char* picture;
    const char* priceCode; ///< Followed by the unit's size.
};
// Used for a length value missing from the table below: the symbol is drawn as 250, and the null
// price code makes ResolvePriceCode() return an empty string.
constexpr StandardLength kOtherLength{0, "vuota250", nullptr};
constexpr StandardLength kStandardLengths[] = {
    {447, "vuota500", nullptr},       {448, "vuota750", nullptr},     {449, "vuota1000", nullptr},
    {450, "vuota1250", "PLENUM1250"}, {652, "vuota250", "PLENUM300"}, {653, "vuota1000", "PLENUM1000"},
    {654, "vuota500", "PLENUM550"},   {655, "vuota750", "PLENUM700"}, {883, "vuota1250", "PLENUM1300"},
    {894, "vuota150", nullptr},       {895, "vuota200", nullptr},
};

// Returns a reference into static data, so callers may keep it. Several values share a picture but
// differ in price: 447 and 654 both draw vuota500, yet only 654 has a code, PLENUM550.
const StandardLength& StandardLengthOf(const CBaseSect& plenum)
{
    const auto* found =
        std::ranges::find(kStandardLengths, plenum.GetValAccessorio(acc::PlenumLength), &StandardLength::value);
    return found != std::end(kStandardLengths) ? *found : kOtherLength;
}

/// The height of the perforated plate that spreads the jet, by the fan's size.
const std::map<int, int> kMeshHeights{{160, 265}, {180, 289}, {200, 316},  {225, 348},  {250, 382},  {280, 421},
                                      {315, 464}, {355, 513}, {400, 567},  {450, 629},  {500, 698},  {560, 775},
                                      {630, 861}, {710, 958}, {800, 1067}, {900, 1190}, {1000, 1327}};

/// Its distance from the outlet.
struct MeshDistance {
    int smallestFan;
    int largestFan;
    int depth;
};
// Both ends of a range are included, and sizes between two ranges, such as 210, match none.
constexpr MeshDistance kMeshDistances[] = {{160, 200, 200}, {225, 400, 250}, {450, 500, 300},
                                           {560, 630, 400}, {710, 800, 500}, {900, 1000, 650}};

/// A drain tray whose developed sheet would be longer than 4 m is made in two pieces.
double TrayPieces(CPlenum& plenum)
{
    // With a PIEGA of 20, a unit 3969 wide gives 3969 - 5 - 40 + 76 = 4000, still one piece; at
    // 3970 it becomes two.
    return plenum.Offer().GetBase(kWholeUnit) - 5 - 2 * plenum.GetVariable("PIEGA") + 76 > 4000 ? 2 : 1;
}

double FaceArea(CPlenum& plenum)
{
    const int position = plenum.GetPosition();
    // Takes 10 mm off both inner dimensions and converts to square metres: 1010 by 1010 gives 1.0.
    // The 1000.0 keeps the division from being done in integers.
    return (plenum.Offer().GetBaseInt(position) - 10) / 1000.0 * (plenum.Offer().GetAltInt(position) - 10) / 1000.0;
}

} // namespace

// The kind stays Balancing, the member's default, until SetSezioneVuota() is called.
CPlenum::CPlenum(COffer& offer) : PlainSection(offer, SectionType::Plenum, "Plenum.ogl", 40)
{
    m_nameId = kBalancingName;
    Layout().trayType = GetConfigInt("TIPOBACPLENUM");
}

void CPlenum::SetSezioneVuota()
{
    // Kind and section type must change together: this class decides by the kind, while
    // neighbouring sections test the type, as IsRoomy() does.
    m_tipoPlenum = Kind::Empty;
    SetSectType(SectionType::EmptySection);
}

void CPlenum::InitMachine(int machineId)
{
    // The base class runs first so that the preset curve has the last word.
    CBaseSect::InitMachine(machineId);
    if (IsPresetSeries(Offer()))
        m_pressureDropId = kPresetPressureDropCurve;
}

const FanRole* CPlenum::AsFan(const CBaseSect* section)
{
    // Casting a null pointer yields null, so callers can pass a missing neighbour without testing
    // it.
    return dynamic_cast<const FanRole*>(section);
}

bool CPlenum::IsPlugFan(const CBaseSect* section)
{
    return AsFan(section) && AsFan(section)->LayoutCode() == FanRole::kPlugFan;
}

// Formula variables

double CPlenum::GetVariable(const QString& name)
{
    // Built once and shared by all plenums, so entries must work on the plenum passed in and
    // capture nothing. TIPOSEZ needs a lambda because a scoped enum does not convert to a number
    // by itself. Names not listed, PIEGA among them, go to the base class.
    static const VariableTable<CPlenum> variables{
        {"TIPOSEZ", [](CPlenum& plenum) { return static_cast<int>(plenum.m_tipoPlenum); }},
        {"PLENUM_EQU", &CPlenum::IsFanPlenum},
        {"HRETE", &CPlenum::MeshHeight},
        {"LRETE", &CPlenum::MeshLength},
        {"PROFRETE", &CPlenum::MeshDepth},
        {"MQEQUI", &CPlenum::MeshSheetArea},
        {"MQRETE", FaceArea},
        {"QTAPZBACINELLA", TrayPieces},
    };
    const std::optional<double> value = variables.Find(*this, name);
    return value ? *value : CBaseSect::GetVariable(name);
}

bool CPlenum::IsFanPlenum() const
{
    return !IsBalancing() && Layout().m_bFanPlenum;
}

const CBaseSect* CPlenum::MeshFan() const
{
    // The chamber before a fan looks ahead for it; any other plenum looks back. Junctions are
    // skipped, and a neighbour that is no fan gives null.
    const CBaseSect* neighbour = IsFanPlenum() ? NextSkippingJunction() : PrevSkippingJunction();
    return AsFan(neighbour) ? neighbour : nullptr;
}

double CPlenum::MeshHeight()
{
    if (!MeshFan() || IsPlugFan(MeshFan()))
        return 0;
    // Only exact sizes count: 315 gives 464, while 320 is not in the map and gives 0.
    const auto found = kMeshHeights.find(AsFan(MeshFan())->FanSize());
    return found == kMeshHeights.end() ? 0 : found->second;
}

double CPlenum::MeshLength()
{
    return MeshFan() ? Offer().GetAltEsterna(GetPosition()) - 100 : 0;
}

double CPlenum::MeshDepth()
{
    // Without a fan directly before, the size is 0, which lies below the first range, so the depth
    // is 0 too.
    const int size = AsFan(Prev()) ? AsFan(Prev())->FanSize() : 0;
    for (const MeshDistance& range : kMeshDistances) {
        if (size >= range.smallestFan && size <= range.largestFan)
            return range.depth;
    }
    return 0;
}

double CPlenum::MeshSheetArea()
{
    constexpr int kGalvanised = 1;
    constexpr int kStainless = 3;
    // Any material other than galvanised is looked up as stainless.
    const double bend =
        casing::GetPGLamiera(Offer(), 1.5, Offer().unit.Viteria == kGalvanised ? kGalvanised : kStainless);
    // Height loses four bends and length two. For a 315 fan, a mesh length of 1000 and a bend of
    // 2: (464 + 100 - 8) * (1000 + 60 - 4) / 1e6 = 0.587 square metres.
    return (MeshHeight() + 100 - 4 * bend) * (MeshLength() + 60 - 2 * bend) / 1e6;
}

// Price and texts

QString CPlenum::ResolvePriceCode(const QString& placeholder)
{
    if (!EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return CBaseSect::ResolvePriceCode(placeholder);
    const char* code = StandardLengthOf(*this).priceCode;
    // The machine number follows the code directly: PLENUM1250 with machine 12 becomes
    // PLENUM125012. The null test must stay ahead of Format(), which would otherwise get a null
    // string for %s.
    return code ? Format("%s%d", code, Offer().unit.IDMacchina) : QString();
}

void CPlenum::ComputePrice()
{
    PriceSheetMetal();
    Prices().extraWeight = 0;
}

void CPlenum::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    WriteCasingArea(lines, kCasingArea);
}

QString CPlenum::GetReportField(int field)
{
    // In the order of the Lights fields: the accessory, then its values for none, wired, with
    // switch and weatherproof.
    constexpr Lights kLights{acc::PlenumLight, 415, 417, 837, 838};
    // The mapped number is stored back into the parameter, so the default branch hands the base
    // class the mapped field, not the one asked for.
    switch (field = MapReportField("PLENUM", field)) {
    case -1: return " ";
    case 1: return PrintText(kLengthText).replace("(V1)", QString::number(GetLength()));
    case 2: return IsBalancing() ? " " : LightText(kLights, true);
    case 3: return TextIf(acc::PlenumPorthole, val::PlenumPorthole, kPortholeText);
    case 4: return TextIf(acc::PlenumTray, val::PlenumTray, kDrainTrayText);
    case 5: return TextIf(acc::PlenumAccessPanel, val::PlenumAccessPanel, kAccessPanel);
    // Unlike field 2, this one also answers for a balancing section and does not count an unknown
    // value as weatherproof.
    case 111: return LightText(kLights, false);
    default: return CBaseSect::GetReportField(field);
    }
}

QStringList CPlenum::GetDescriptionLines()
{
    // An uninitialised section can report a length of -1, which would pass the test against 0, so
    // initialisation is checked first.
    return IsInitialized() && GetLength() != 0 ? QStringList{PrintText(kDescription)} : QStringList();
}

// Symbol

double CPlenum::DrawSymbol(const SymbolCell& cell)
{
    SectionSymbol& symbol = Symbol();
    if (IsPresetSeries(Offer())) {
        // Written in both cases, so that the 75 does not linger after the option is taken off.
        symbol.extraBelow = !IsBalancing() && IsUnderslungOption(*this) ? 75 : 0;
        return CBaseSect::DrawSymbol(cell);
    }
    // A balancing section without a picture draws no frame post of its own: the fan before it counts as the row's
    // last section (IsLast) and closes the row, and the section after a lifting fan opens the next one.
    const QString picture = IsBalancing() ? BalancingPicture() : EmptyPicture();
    if (picture.isEmpty())
        return symbol.Hide(cell);

    const bool upright = GetValAccessorio(acc::PlenumReversal) == val::ReversalUpright;
    symbol.picture.Load(picture + ".emf");
    // A plenum of two levels reaches up one whole deck, as the other sections that span both decks do: at 90 its top
    // would stop short of the upper deck's.
    symbol.extraAbove = HasTwoLevels() ? 100 : 0;
    // A two-level plenum sets neither flag, an upright one only the opening flag, and any other
    // both.
    symbol.openPicture = !HasTwoLevels();
    symbol.closePicture = !HasTwoLevels() && !upright;
    // Any value but "none" sets the mark, whereas HasDoorAccessory() asks for one particular
    // value.
    symbol.doorMark = GetValAccessorio(acc::PlenumPorthole) != val::NoPlenumPorthole;
    return CBaseSect::DrawSymbol(cell);
}

QString CPlenum::EmptyPicture()
{
    // The order matters: two levels win over standing above a fan, and only then do length and
    // reversal decide. Length 447 set upright gives vuota500vert.
    if (HasTwoLevels())
        return GetMonoblocco() == Monoblocco::OneBlock ? "vuotaripresadx" : "vuotaripresadx2";
    if (StandsAboveFan(*this))
        return "vuota500vert";
    const bool upright = GetValAccessorio(acc::PlenumReversal) == val::ReversalUpright;
    return StandardLengthOf(*this).picture + QString(upright ? "vert" : "");
}

QString CPlenum::BalancingPicture()
{
    // At the end of a row the section directly before is taken, and only if the length last
    // computed is positive. Null leads to an empty name, which makes DrawSymbol() hide the
    // section.
    const CBaseSect* fan = IsInsideRow() ? BalancedFan() : m_length > 0 ? Prev() : nullptr;
    if (!fan)
        return {};
    switch (fan->GetValAccessorio(acc::FanOutlet)) {
    case val::OutletOnEndReversed: return "equilVent1";
    case val::OutletOnEnd: return "equilVent2";
    default: return StandsAboveFan(*this) ? "equilVent1Vert" : "";
    }
}

QString CPlenum::GetSymbolLabel()
{
    return IsBalancing() ? QString() : QStringLiteral("PAS-1");
}
