/*
 * Answers the questions that drawings, formulas and calculations ask about a pack section: sizes,
 * variables, pressure drop, sound, weight and clearance. The answers come from three sources: the
 * chosen accessories, looked up in the tables below; the PackResult fields, which a calculation
 * fills; and the configuration, which also selects the calculation method. The method matters in
 * several places, since the tray height, the upper clearance, the pressure drop and the validity
 * of the result depend on it. ClearPack must therefore reset whatever an earlier calculation left,
 * or old figures would go on being used.
 */
#include "sections/humidifiers/adiabatic/pack_humidifier.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/sheet_metal.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/variable_table.h"

#include <cmath>

namespace {

constexpr int kPackCurve = 18;
constexpr int kSeparatorSound = 100;
constexpr int kHolePitch = 40;

struct Media {
    int depth = 0;
    int curve = kPackCurve; ///< of the pressure drop
    int catalogueCurve = kPackCurve;
    int soundRow = 53;
    int outerChannel = 0; ///< widths of the two sheets that hold the cassettes
    int innerChannel = 0;
};

Media MediaOf(const CUmidifPacco& pack)
{
    // The values follow the order of the fields in Media. The curve differs by method for some
    // depths: Pack300 has 18, but 318 in the catalogue. A choice that is not listed gives the
    // defaults with depth 0, and Export3D then draws no pack.
    static const QHash<int, Media> media{
        {val::Pack75, {75, 38, 18, 54, 208, 208}},     {val::Pack100, {100, 18, 18, 50, 108, 104}},
        {val::Pack125, {125, 48, 18, 55, 208, 208}},   {val::Pack150, {150, 68, 18, 52, 208, 154}},
        {val::Pack200, {200, 118, 118, 51, 208, 204}}, {val::Pack300, {300, 18, 318, 53, 208, 208}},
    };
    return media.value(pack.GetValAccessorio(acc::PackDepth));
}

struct SeparatorBuild {
    int type = -1;
    int kind = 1;
    const char* material = "";
};

SeparatorBuild BuildOf(int separator)
{
    // The values are type, kind and material. Entries with two values have no material text, and a
    // separator that is not listed gets type -1 and kind 1. The supplied separator and the choice
    // of none both have type -1 and differ in their kind, 2 and 0.
    static const QHash<int, SeparatorBuild> builds{
        {702, {10, 4, "PVC"}},
        {602, {11, 4, "PVC"}},
        {603, {12, 4, "PVC"}},
        {703, {13, 1, "PVC"}},
        {706, {20, 1, "PVC"}},
        {704, {21, 1, "PVC"}},
        {705, {22, 1, "PVC"}},
        {707, {23, 1, "PVC"}},
        {604, {3, 2, "Zincato"}},
        {185, {4, 3, "Alluminio"}},
        {186, {2, 3, "INOX"}},
        {701, {6, 3, "INOX316"}},
        {710, {30, 1}},
        {708, {31, 1}},
        {709, {32, 1}},
        {711, {33, 1}},
        {918, {25, 2}},
        {919, {26, 2}},
        {920, {27, 2}},
        {916, {28, 4}},
        {917, {29, 4}},
        {187, {-1, 4}},
        {-99, {-1, 2}},
        {val::SuppliedPackSeparator, {-1, 2}},
        {val::NoPackSeparator, {-1, 0}},
    };
    return builds.value(separator);
}

double SeparatorVariable(CUmidifPacco& pack)
{
    static const QHash<int, int> numbers{{604, 1}, {185, 4}, {186, 2}, {187, 5}, {602, 5},
                                         {603, 5}, {701, 6}, {-99, 3}, {902, 0}};
    const int separator = pack.GetValAccessorio(acc::PackSeparator);
    // A separator without an entry answers with its own code: 604 gives 1, but 703 gives 703.
    return numbers.value(separator, separator);
}

/// The cassettes across the unit, and the blanking sheets at their sides.
struct CassetteRow {
    double count = 0;
    double blanking = 0;
    double span = 0;
};

CassetteRow CassettesOf(CUmidifPacco& pack)
{
    constexpr double kPitch = 602;
    constexpr double kLeastBlanking = 20;
    constexpr double kNarrowestCassette = 50;
    const bool onceThrough = pack.GetValAccessorio(acc::PackWater) == val::PackOnceThrough;
    const double width = pack.GetVariable("BASEETOT") - (onceThrough ? 110 : 105) - 2 * pack.GetVariable("PG");
    const double room = width - 2 * kLeastBlanking;
    // The last cassette may be a cut one, hence the rounding up. A width of 1900 leaves room for
    // 1860 between the sheets, which makes 4 cassettes: three whole ones, 1806 in all, and one of
    // 54.
    const double count = std::ceil(room / kPitch);
    const double whole = (count - 1) * kPitch;
    // A remainder under 50 is too narrow for a cassette, so the side sheets share it and grow
    // beyond their least width of 20.
    const double blanking = room - whole < kNarrowestCassette ? (width - whole) / 2 : kLeastBlanking;
    return {count, blanking, width - 2 * blanking};
}

/// What is left of a rail for its row of holes, once its edges are bent.
double DrilledLength(CUmidifPacco& pack, double length, int bends)
{
    constexpr int kStainless = 3;
    const int material = pack.Offer().unit.Viteria;
    // Each bend takes its allowance from the length, and that allowance depends on the sheet: 1.5
    // thick for stainless steel, 2 for the others.
    return length - 24 - bends * casing::GetPGLamiera(pack.Offer(), material == kStainless ? 1.5 : 2, material);
}

double FirstHole(CUmidifPacco& pack)
{
    // Half of what the pitch of 40 leaves over goes before the first hole, which centres the row:
    // a drilled length of 1010 leaves 10 and starts at 5.
    return std::fmod(DrilledLength(pack, pack.GetVariable("BASE"), 2), kHolePitch) / 2;
}

double FixingHoles(CUmidifPacco& pack)
{
    constexpr double kFirstTwoCassettes = 1240;
    constexpr double kPitch = 564;
    // One hole up to a width of 1240, then one more for each 564 begun: 1800 gives 2 and 1805
    // gives 3.
    return 1 + std::max(0.0, std::ceil((pack.GetVariable("BASE") - kFirstTwoCassettes) / kPitch));
}

double PumpVariable(CUmidifPacco& pack)
{
    const int size = pack.Offer().unit.IDMacchina;
    // Sizes below 9 give 1, sizes 9 to 12 give 2, and larger ones 0.
    return size < 9 ? 1 : size > 12 ? 0 : 2;
}

} // namespace

CUmidifPacco::Method CUmidifPacco::CalculationMethod()
{
    const int setting = GetConfigInt("UMIDIF_PACCO_TIPO_CALCOLO");
    // Any setting other than 1 or 2 falls back to the efficiency curve.
    return setting == 1 ? Method::Calculator : setting == 2 ? Method::Catalogue : Method::Curve;
}

CUmidifPacco::CUmidifPacco(COffer& offer) : AdiabaticHumidifier(offer, SectionType::PackHumidifier, "umidifpacco.ogl")
{
}

double CUmidifPacco::GetLenPacco() const
{
    return MediaOf(*this).depth;
}

double CUmidifPacco::GetLungPacco() const
{
    constexpr int kSideMargins = 100;
    return Offer().GetBase(GetPosition()) - kSideMargins;
}

double CUmidifPacco::GetHPacco()
{
    constexpr int kPlay = 35;
    constexpr int kDistributor = 80;
    const int frame = GetConfigInt("DRAWTELAIOPACCO") != 0 ? 30 : 0;
    const COffer& offer = Offer();
    // The height is what remains after the tray, half a panel, the play, the optional frame and
    // the distributor. It is not held at 0, so a low section can give a negative height, which
    // Export3D checks for.
    return offer.GetProf() + offer.GetAltOmega(GetPosition()) - offer.GetSpessPannPos() / 2 - GetAltBac() - kPlay -
           frame - kDistributor;
}

double CUmidifPacco::GetVariable(const QString& name)
{
    using S = CUmidifPacco&;
    // The table is built once and shared by all packs, so its entries take the section as an
    // argument and must not capture one. Several entries call GetVariable again; a new entry must
    // not lead back to itself that way. NRINFPACCO is 0 below 1200 and then counts whole
    // thousands, so 2500 gives 2.
    static const VariableTable<CUmidifPacco> variables{
        {"PACCOFISAIR", [](S s) { return s.PrezzoPacco; }},
        {"LENFISAIR", [](S s) { return s.LunghezzaPacco; }},
        {"BASEUMIDIF", [](S s) { return s.BaseUmidif; }},
        {"LENUMIDIF", [](S s) { return s.LenUmidif; }},
        {"ALTUMIDIF", [](S s) { return s.AltUmidif; }},
        {"TIPOSEP", SeparatorVariable},
        {"INFOSEPGOCCE", [](S s) { return 60 * s.GetSepModules(SepModule::Across); }},
        {"POMPA", [](S) { return 0; }},
        {"NUMPOMPA", PumpVariable},
        {"LENPACCO", &CUmidifPacco::GetLenPacco},
        {"HPACCO", &CUmidifPacco::GetHPacco},
        {"LUNGPACCO", &CUmidifPacco::GetLungPacco},
        {"AREAPACCO", [](S s) { return s.GetHPacco() * s.GetLungPacco() / 1e6; }},
        {"NRINFPACCO", [](S s) { return s.GetLungPacco() < 1200 ? 0 : std::floor(s.GetLungPacco() / 1000); }},
        {"NPACCHI", [](S s) { return CassettesOf(s).count; }},
        {"BLAMPACCO", [](S s) { return CassettesOf(s).blanking; }},
        {"LLAMPACCO", [](S s) { return CassettesOf(s).span; }},
        {"HLAMPACCO", [](S s) { return s.GetVariable("ALTE"); }},
        {"HLAMPACCO1", [](S s) { return MediaOf(s).outerChannel; }},
        {"HLAMPACCO2", [](S s) { return MediaOf(s).innerChannel; }},
        {"NFORIPACCO", [](S s) { return WholePart(DrilledLength(s, s.GetEffectiveLength(), 4) / kHolePitch); }},
        {"STARTFORIPACCO", FirstHole},
        {"FORIPACCO35", FixingHoles},
        {"LENTUBOFOR", [](S s) { return s.Offer().GetBaseInt(s.GetPosition()) * s.GetVariable("MOLT") / 1000; }},
        {"LENTUBOGOM", [](S) { return 1.75; }},
    };
    // Names in this table win over the same names in the base class.
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CUmidificatore::GetVariable(name);
}

void CUmidifPacco::ClearPack()
{
    // The cast limits the reset to the PackResult part; assigning to the whole object would touch
    // the section itself. The fields on the next lines lie outside that part.
    static_cast<PackResult&>(*this) = {};
    RisultatoValido = false;
    PerditaSeparatore = TempOut = UmOut = 0;
}

bool CUmidifPacco::HasResult() const
{
    // The curve method does not rely on RisultatoValido, so its result is judged by whether the
    // outlet air could be worked out.
    return CalculationMethod() == Method::Curve ? !m_outletFailed : RisultatoValido;
}

bool CUmidifPacco::WasCalculatedForAnotherUnit() const
{
    const COffer& offer = Offer();
    return PortataCalcolo != offer.GetPortata(GetPosition()) || AltezzaCalcolo != offer.GetAlt(GetPosition()) ||
           BaseCalcolo != offer.GetBase(GetPosition());
}

void CUmidifPacco::InitMachine(int machineId)
{
    // Only the flag is dropped; the figures of the old result stay until ClearPack. A section that
    // is not yet initialised keeps its flag.
    if (GetConfigInt("UMIDIF_PACCO_IMPORTA") == 1 && m_initialised && WasCalculatedForAnotherUnit())
        RisultatoValido = false;
    AdiabaticHumidifier::InitMachine(machineId);
}

bool CUmidifPacco::Load(CDBCmdBase& db, int sectionId)
{
    const bool loaded = CUmidificatore::Load(db, sectionId);
    // The efficiency is worked out again after loading, since it has to follow the loaded data.
    // The return value still tells how the load itself went.
    UpdateEfficiency();
    return loaded;
}

void CUmidifPacco::OnAccessoryChanged(int accessory, int)
{
    // The |= keeps a change that was noted earlier: another accessory must not reset the flag.
    m_modified |= IsOneOf(accessory, acc::PackWater, acc::PackSeparator);
}

double CUmidifPacco::GetSaturationEfficiency(double velocity)
{
    // The ducted series has a fixed efficiency, whatever the velocity.
    return Offer().unit.SERIEMAC == catalogue::kDuctedSeries ? 0.7 : CUmidificatore::GetSaturationEfficiency(velocity);
}

double CUmidifPacco::GetPressureDrop(AirLine)
{
    if (!m_initialised)
        return -1;
    // A loss stored with the result takes precedence over the curves. This return must stay ahead
    // of the code below, which overwrites PerditaSeparatore and would lose the stored separator
    // loss.
    if (PerditaPacco > 0)
        return PerditaPacco + std::max(0.0, PerditaSeparatore);
    // The pack's curves are of the media alone; a separator that is built here adds its own (VAL2 names its curve).
    const int separatorCurve = WholePart(Accessories().Chosen(acc::PackSeparator).VAL2);
    PerditaSeparatore = separatorCurve > 0 ? GetTablePressureDrop(separatorCurve) : 0;
    const Media media = MediaOf(*this);
    // The catalogue method reads its curve at the velocity through the pack's own face, which it
    // worked out without the frame; the other case leaves the velocity to GetTablePressureDrop.
    const double pack = CalculationMethod() == Method::Catalogue
                            ? GetTablePressureDrop(media.catalogueCurve, VelocitaPacco)
                            : GetTablePressureDrop(media.curve);
    return pack + PerditaSeparatore;
}

void CUmidifPacco::CalcSoundAttenuation(double, bool)
{
    // Both arguments are ignored, because the sound data depend on the depth of the media and on
    // whether there is a separator.
    CBaseSect::CalcSoundAttenuation(MediaOf(*this).soundRow);
    if (HasSeparator())
        CBaseSect::CalcSoundAttenuation(kSeparatorSound, true);
}

double CUmidifPacco::GetWeight()
{
    return CBaseSect::GetWeight() + std::max(0.0, PesoPacco) + SeparatorWeight(SeparatorType());
}

bool CUmidifPacco::KeepsSupplyHeight() const
{
    return Offer().unit.OTTIMIZZAHRIPRESA && Offer().IsInUpperRow(GetPosition());
}

int CUmidifPacco::GetUpperClearance()
{
    constexpr int kRoomForDistributor = 140;
    const COffer& offer = Offer();
    // The first rule that applies wins: a fixed offset, then fixed measures, then the room for the
    // distributor. With the option OTTIMIZZAHRIPRESA, a pack outside the upper row needs no
    // clearance, and one in it takes the difference of the two heights when the calculator is
    // used.
    if (const auto fixed = GetSideOffset(ClearanceSide::Upper))
        return WholePart(*fixed);
    if (offer.unit.MISUREFISSATE)
        return offer.GetAlt1(GetPosition()) - offer.GetAlt(GetPosition());
    if (!offer.unit.OTTIMIZZAHRIPRESA)
        return kRoomForDistributor;
    if (!KeepsSupplyHeight())
        return 0;
    return CalculationMethod() == Method::Calculator ? offer.GetAlt(kWholeUnit) - offer.GetAlt(kReturnSide)
                                                     : kRoomForDistributor;
}

double CUmidifPacco::DrawSymbol(const SymbolCell& cell)
{
    if (Offer().unit.SERIEMAC != catalogue::kDuctedSeries)
        Symbol().picture.Load(QString(HasPump() ? "paccoPompa" : "paccoPerdere") + (HasSeparator() ? "" : "_noSep") +
                              ".emf");
    // Without a porthole the strip still shows the pack; a porthole adds its mark rather than a picture of its own.
    Symbol().doorMark = GetValAccessorio(acc::PackPorthole) != val::NoPackPorthole;
    return CBaseSect::DrawSymbol(cell);
}

void CUmidifPacco::BuildWalls(infoPannelliSezione& module)
{
    // The door's size is set before the base class builds the walls, so that it is in place by
    // then.
    Door().width = GetDoorWidth(0);
    Door().height = GetAltezzaIspezione();
    CUmidificatore::BuildWalls(module);
}

double CUmidifPacco::GetDoorWidth(double)
{
    return Offer().build.LENPORTA1;
}

double CUmidifPacco::GetDoorOpeningWidth(const infoPannelliSezione&)
{
    return GetDoorWidth(0);
}

double CUmidifPacco::GetDoorPosX(const infoPannelliSezione&)
{
    constexpr int kPastThePack = 200;
    // The door lies 200 past the start of the section, unless the setting is -1, which puts it at
    // the start.
    return Layout().start + (GetConfigInt("POSXPACCODWG") == -1 ? 0 : kPastThePack);
}

double CUmidifPacco::GetAltBac()
{
    // With the calculator, the tray is what the humidifier's height exceeds the pack's by: 1500
    // and 1350 give 150. Before a result both are cleared, and the height is 0.
    if (CalculationMethod() == Method::Calculator)
        return std::max(0.0, AltUmidif - AltezzaPacco);
    // The pump's own tray height counts only when it is set above 0; otherwise the general
    // humidifier setting below decides.
    if (const double pumpTray = GetConfigValue("ALTBACINELLAPACCOPOMPA"); HasPump() && pumpTray > 0)
        return pumpTray;
    const double own = GetConfigValue("ALTBACINELLAUMIDIF");
    // A once-through pack, or a humidifier setting of -1, takes the unit's common tray height.
    return own == -1 || GetValAccessorio(acc::PackWater) == val::PackOnceThrough ? GetConfigValue("ALTBACINELLA") : own;
}

int CUmidifPacco::SeparatorType() const
{
    return BuildOf(Separator()).type;
}

int CUmidifPacco::GetSepKind()
{
    return BuildOf(Separator()).kind;
}

QString CUmidifPacco::GetTrayMaterialText()
{
    return BuildOf(Separator()).material;
}

int CUmidifPacco::GetNElemCV()
{
    constexpr int kBladePitch = 33;
    // One blade more than the whole pitches that fit: a width of 1000 gives 1 + 30 = 31. Without a
    // separator there are none.
    return HasSeparator() ? 1 + Offer().GetBase1(GetPosition()) / kBladePitch : 0;
}

double CUmidifPacco::GetAltElemCV()
{
    return Offer().GetAlt1(kWholeUnit) - 2;
}
