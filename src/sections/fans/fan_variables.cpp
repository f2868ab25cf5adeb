// The formula variables of a fan section.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/variable_table.h"

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

namespace {

using S = CVentMandata;
using BySize = std::map<int, double>;

// A size without a row gives 0, so a formula that uses the result counts nothing for that size
// instead of failing.
double At(const BySize& table, int key)
{
    const auto row = table.find(key);
    return row != table.end() ? row->second : 0;
}

/// For a table whose rows hold from their key on.
double From(const BySize& table, int key)
{
    // The row wanted is the one before the first larger key. With the plug fan table in
    // JointGirth, 300 stops at 355 and takes the row of 280, so 1.2. A key below the first row
    // gives 0, and one above the last keeps the last value.
    const auto after = table.upper_bound(key);
    return after != table.begin() ? std::prev(after)->second : 0;
}

int Height(S& s)
{
    return s.Offer().GetAlt(s.GetPosition());
}

int Width(S& s)
{
    return s.Offer().GetBase(s.GetPosition());
}

// The weather hood over the outlet damper

constexpr double kHoodSlope = 65 * std::numbers::pi / 180;
// This flat part is added to the depth after rounding, so HoodSideArea has to take it off again to
// get the base of the triangle.
constexpr double kHoodLip = 29;

double HoodHeight(S& s)
{
    return s.outlet.serrBocca.height - 2;
}

// A damper 402 high leaves a hood height of 400. Divided by tan 65° that is 186.5, rounded to 187,
// and the lip makes it 216. The absolute value matters when the damper has no height yet: the hood
// height is then -2, and the depth still comes out positive.
double HoodDepth(S& s)
{
    return RoundDecimals(std::abs(HoodHeight(s)) / std::tan(kHoodSlope), 0) + kHoodLip;
}

double HoodSlant(S& s)
{
    return HoodHeight(s) / std::sin(kHoodSlope) - 59;
}

// Adds a strip 25 wide along the height, the rectangle behind the lip, the sloping triangle and a
// strip 28.5 wide along the slant. For a damper 402 high: 11300 + 11600 + 37400 + 10897 = 71197,
// returned as about 71.2.
double HoodSideArea(S& s)
{
    const double triangle = (HoodDepth(s) - kHoodLip) * HoodHeight(s) / 2;
    return ((s.outlet.serrBocca.height + 50) * 25 + HoodHeight(s) * kHoodLip + triangle + HoodSlant(s) * 28.5) / 1000;
}

// The outlet

double OutletCentre(S& s)
{
    // PlaceOutlet takes half the outlet, the play and one profile width off the true centre to get
    // posXBocca. Only the half outlet is added back here, so the result is measured from a point
    // one profile and the play further in.
    return s.outlet.posXBocca + s.dimensions.lBocca / 2.0;
}

// Finds the far edge of the outlet and asks whether at least 600 of the base remains beyond it.
// With PROF 50, PANN 25, posXBocca 400 and an outlet 500 wide, the edge is at 924, so a base of
// 1526 just needs the brace. The names are looked up through GetVariable, which runs this function
// for CONDRINFVENT, so that name must not be used here.
bool NeedsSideBrace(S& s)
{
    constexpr double kWidestUnbraced = 600;
    const double edge = s.GetVariable("PROF") + OutletCentre(s) - s.GetVariable("PANN") - 1 + s.dimensions.lBocca / 2.0;
    return s.GetVariable("BASE") - 2 - edge >= kWidestUnbraced;
}

// Codes above 1 mean a vertical outlet, and DIRVENT tests for exactly that. A new code must keep
// to the same split.
int Orientation(S& s)
{
    switch (s.GetValAccessorio(acc::FanOutlet)) {
    case val::OutletOnEndReversed: return 1;
    case val::OutletUpwards: return 2;
    case val::OutletDownwards: return 3;
    default: return 0;
    }
}

/// Which fixing the fan's wall needs: 10 where an end wall of the unit takes its place.
int WallFixing(S& s)
{
    const COffer& offer = s.Offer();
    // A plug fan meets the end wall at the first section, any other fan at the last. This test
    // comes first, so the profile and panel sizes below count only for fans away from that end.
    if (s.IsPlugFan() ? s.IsFirst() : s.IsLast())
        return 10;
    if (!s.IsPrima())
        return offer.GetProf() == 70 && offer.GetSpessPannPos() == 46 ? 1 : 0;
    // The height between the outer sheets must be over 1000, not equal to it: with sheets of 1, an
    // outer height of 1002 gives 0 and 1003 gives 2.
    return offer.GetSpessPannPos() == 90 && offer.GetAltEsterna(kWholeUnit) - 2 * offer.GetPannLam() > 1000 ? 2 : 0;
}

/// Metres of flexible joint around the outlet.
double JointGirth(S& s)
{
    static const BySize plug{{225, 1.08}, {280, 1.2}, {355, 1.6}, {450, 2.0},
                             {560, 2.6},  {710, 3.2}, {900, 4.0}, {1120, 4.8}};
    // Read by exact size, unlike the plug fan table, so every housed size needs its own row or its
    // joint counts as 0 metres.
    static const BySize housed{{160, 0.82}, {180, 0.92}, {200, 1.02}, {225, 1.16}, {250, 1.28}, {280, 1.44},
                               {315, 1.62}, {355, 1.82}, {400, 2.02}, {450, 2.28}, {500, 2.56}, {560, 2.86},
                               {630, 3.2},  {710, 3.6},  {800, 4.02}, {900, 4.52}, {1000, 5.08}};
    static const QHash<QString, int> inchSizes{{"AT 7-7 SC", 180},   {"AT 9-7 SC", 225},   {"AT 9-9 SC", 225},
                                               {"AT 10-8 SC", 250},  {"AT 10-10 SC", 250}, {"AT 12-9 SC", 315},
                                               {"AT 12-12 SC", 315}, {"AT 15-11 SC", 400}, {"AT 15-15 SC", 400},
                                               {"AT 18-13 SC", 450}, {"AT 18-18 SC", 450}};
    constexpr int kInchSeries = 7;
    if (s.IsPlugFan())
        return From(plug, s.diametro);
    // In this series the size comes from the model name. The name is trimmed because the lookup
    // needs an exact match. An unknown name gives size 0, which has no row, and so a girth of 0.
    return At(housed, s.request.serie == kInchSeries ? inchSizes.value(s.m_RisVent.modelName.trimmed()) : s.diametro);
}

/// How many sheets close the casing around the outlet.
int ClosingSheets(S& s)
{
    if (!s.HasEndOutlet() || !s.IsClosingPanelSide())
        return 0;
    double highest = s.Offer().build.maxPanelHeight;
    double widest = s.Offer().build.maxPanelLength;
    // The test setting replaces both limits by the sheet sizes less a fold at each end.
    if (GetConfigInt("TESTCLOSINGFAN") == 1) {
        highest = GetConfigValue("MAXALTLAMIERA") - 2 * GetConfigValue("PIEGAPARATIA");
        widest = GetConfigValue("MAXLENLAMIERA") - 2 * GetConfigValue("PIEGAPARATIA");
    }
    // A sheet too short for the height is turned round before a second one is counted. With limits
    // of 1250 by 2500, an opening 1800 high and 1100 wide fits one turned sheet, while a width of
    // 1300 needs two.
    if (Height(s) > highest)
        std::swap(highest, widest);
    return Height(s) > highest || Width(s) > widest ? 2 : 1;
}

// Fan, motor and frame

int FanCount(S& s)
{
    // A fan wall is tested first and gives its own total, whatever the twin and double flags say.
    return s.IsFanWall() ? s.nVentTot : s.IsTwinFan() || s.request.doppio ? 2 : 1;
}

int MountCount(S& s)
{
    return std::accumulate(s.frame.nAmm.begin(), s.frame.nAmm.end(), 0);
}

// The codes depend on where the motor sits. A motor behind the fan is tested before one beside it,
// so 1 wins if both hold.
int MountPlate(S& s)
{
    if (s.IsPlugFan())
        return s.IsMadeBy(FanMaker::EbmPapst) && s.IsECFan() ? 0 : 3;
    return s.Has(acc::FanMotorPosition, val::MotorBehindFan) ? 1 : s.IsMotorBeside() ? 2 : 0;
}

// kNone marks a motor without a slide, and the length of its plate is used instead.
int SlideLength(S& s)
{
    const DATIMOTORE& motor = s.infoMotore;
    return s.IsPlugFan() ? 0 : motor.lunSlitta != DATIMOTORE::kNone ? motor.lunSlitta : motor.plateLength;
}

int FanLength(S& s)
{
    return s.dimensions.quotaF + s.dimensions.lHorz;
}

// The two sides are compared without the joint, which is added only once the length has won. A
// length of 900 against a height of 850 gives 1050 with a joint of 150.
int LargestFanSide(S& s)
{
    const int height = s.dimensions.altVent - s.dimensions.q1 + 100;
    return FanLength(s) > height ? WholePart(s.GetLenGiunto(true) + FanLength(s)) : height;
}

/// The duct from an upward outlet to the roof.
double OutletExtension(S& s)
{
    // Everything stacked below the duct is taken off the section's height: joint, both profiles,
    // mounts and fan. For a height of 2000, a joint of 150, a frame of 150 and a fan of 1200, 500
    // remains.
    const double frame = s.frame.hProfilo + s.frame.hAmm + s.frame.hProfilo1;
    return s.Has(acc::FanOutlet, val::OutletUpwards) ? Height(s) - (s.GetLenGiunto(true) + frame + FanLength(s)) : 0;
}

double LengthWithSideMotor(S& s)
{
    constexpr double kPlay = 10;
    if (!s.IsMotorBeside())
        return s.GetLength();
    const FanDimensions& fan = s.dimensions;
    const S::SideDrive drive = s.GetSideDrive();
    // How far the drive extends from the shaft: half its widest part plus the spread. Both cases
    // below set this against the fan's own extent on that side.
    const double reach = drive.widest / 2.0 + drive.spread;
    // With the shaft at 400 in a fan 900 high, a reach of 350 stays within the fan and gives 910
    // with the play, while a reach of 500 sticks out by 100 and gives 1010.
    if (s.HasVerticalOutlet() && fan.altVent != fan.lHorz)
        return RoundDecimals(std::max<double>(reach, fan.posAlberoY) + fan.altVent - fan.posAlberoY, 0) + kPlay;
    return std::max<double>(RoundDecimals(fan.posAlberoX + reach, 0), FanLength(s)) + kPlay;
}

double MotorBaseWidth(S& s)
{
    const FanDimensions& fan = s.dimensions;
    // Without a known hole spacing the fan's full width stands in, and no profile width is added
    // to it.
    return fan.interasseForiY > 0 ? fan.interasseForiY + s.frame.largProfilo : fan.larghezza;
}

/// The base frame of the two largest fans, by the motor's slide.
double LongFrameLength(S& s)
{
    static const BySize ofSize900{{1, 1935}, {5, 1935},  {6, 1935},  {7, 2135},  {8, 2135},
                                  {9, 2135}, {10, 2192}, {11, 2240}, {12, 2347}, {16, 2347}};
    constexpr double kMoreForSize1000 = 137;
    const double length = At(ofSize900, s.infoMotore.slideId);
    // The test for a length above 0 keeps an unlisted slide at 0 for size 1000 too, where it would
    // otherwise give 137. Slide 10 gives 2192 for size 900 and 2329 for size 1000.
    return s.diametro == 900 ? length : s.diametro == 1000 && length > 0 ? length + kMoreForSize1000 : 0;
}

// The fan wall, which is made of one sheet, or of one for each column

FanWallGrid Grid(S& s)
{
    // Without a layout the wall counts as one row and one column, so the functions below can
    // divide by the columns without a case of their own.
    return s.GetFanWallLayout().value_or(FanWallGrid{1, 1});
}

int WallSheets(S& s)
{
    constexpr int kHighestSheet = 1500;
    // One sheet serves a low wall with a single row or at most two fans. Four fans in two rows and
    // two columns at a height of 1400 get two sheets, with two fans on each.
    return Height(s) < kHighestSheet && (Grid(s).rows == 1 || FanCount(s) <= 2) ? 1 : Grid(s).columns;
}

int FansPerSheet(S& s)
{
    return FanCount(s) / WallSheets(s);
}

// 2 is returned when there are several rows and a column is at least as wide as the wall is high.
// A single row gives 1.
int SheetOrientation(S& s)
{
    return Grid(s).rows > 1 && Height(s) <= Width(s) / Grid(s).columns ? 2 : 1;
}

// Ties each formula name to a function that reads the section when the name is looked up, so
// values follow the fan's current state. The table is built on the first call and shared by all
// fan sections, so an entry must not hold data of one section.
const VariableTable<S>& Variables()
{
    // Both tables are static so that the lambdas below can read them without a capture. They are
    // read by exact size, and other sizes give 0.
    static const BySize holeOffset{{710, 460}, {800, 514.5}, {900, 576}, {1000, 644.5}};
    static const BySize extensionWidth{{160, 235}, {180, 259}, {200, 286},  {225, 318},  {250, 352},  {280, 391},
                                       {315, 434}, {355, 483}, {400, 537},  {450, 599},  {500, 668},  {560, 745},
                                       {630, 831}, {710, 928}, {800, 1037}, {900, 1160}, {1000, 1297}};
    static const VariableTable<S> table{
        // Hood and outlet
        {"ANGOLOCUFFIA", [](S&) { return kHoodSlope; }},
        {"HCUFFIA", HoodHeight},
        {"LCUFFIA", HoodDepth},
        {"LCUFFIAOBLIQUO", HoodSlant},
        {"BCUFFIA", [](S& s) { return s.outlet.serrBocca.width; }},
        {"AREALATCUFFIA", HoodSideArea},
        {"INVERTI", &S::IsInverted},
        {"POSBOCCA", [](S& s) { return s.outlet.posYBocca - s.dimensions.aBocca - s.Offer().GetPannLam(); }},
        {"DISPBOCCAXBASSA", [](S& s) { return s.outlet.dispBocca; }},
        {"DISPBOCCAX", [](S& s) { return s.outlet.dispBocca; }},
        {"POSYBOCCA", [](S& s) { return s.outlet.posYBocca; }},
        {"POSXBOCCA", [](S& s) { return s.outlet.posXBocca; }},
        {"POSBOCCAX", [](S& s) { return s.outlet.posXBocca; }},
        {"XBOCCA", OutletCentre},
        {"YBOCCA", [](S& s) { return s.outlet.posYBocca - s.dimensions.lBocca / 2.0; }},
        {"ABOCCA", [](S& s) { return s.dimensions.aBocca; }},
        {"LBOCCA", [](S& s) { return s.dimensions.lBocca; }},
        {"ALTVENT", [](S& s) { return s.dimensions.altVent; }},
        {"CONDRINFVENT", NeedsSideBrace},
        {"DIRVENT", [](S& s) { return s.HasEndOutlet()     ? 1
                                      : Orientation(s) > 1 ? 2
                                                           : 0; }},
        {"ORIENTAVENT", Orientation},
        {"CONDPF", WallFixing},
        {"ADDCLOSINGFAN", ClosingSheets},

        // Joints
        {"LENGIUNTOINT", [](S& s) { return s.GetLenGiunto(true); }},
        {"LENGIUNTOEST", [](S& s) { return s.GetLenGiunto(false); }},
        {"AGIUNTO", [](S& s) { return s.HasOutletDamper() ? s.outlet.serrBocca.height : s.dimensions.aBocca; }},
        {"LGIUNTO", [](S& s) { return s.HasOutletDamper() ? s.outlet.serrBocca.width : s.dimensions.lBocca; }},
        {"AGIUNTO_M",
         [](S& s) { return s.HasSecondOutletDamper() ? s.outlet.serrBocca2.height : s.dimensions.aBocca; }},
        {"LGIUNTO_M", [](S& s) { return s.HasSecondOutletDamper() ? s.outlet.serrBocca2.width : s.dimensions.lBocca; }},
        {"QTAGIUNTO", [](S& s) { return s.Has(acc::FanJoint, val::WithFanJoint) ? 2 : 1; }},
        {"ALTGIUNTO", [](S& s) { return s.CBaseSect::GetLenGiunto(); }},
        {"MTGIUNTO", JointGirth},

        // Mounts
        {"TIPOAMM", [](S& s) { return s.Has(acc::FanMounts, val::SpringMounts); }},
        {"NAMM1", [](S& s) { return s.frame.nAmm[0]; }},
        {"NAMM2", [](S& s) { return s.frame.nAmm[1]; }},
        {"NAMM3", [](S& s) { return s.frame.nAmm[2]; }},
        {"NAMM4", [](S& s) { return s.frame.nAmm[3]; }},
        {"NAMM", MountCount},
        {"NPIASTRAAMORTIZZATORI", MountCount},
        {"COSTOAMMDALAMIERATI", [](S& s) { return s.frame.ammDaLamierati; }},
        {"PIASTRAAMORTIZZATORI", MountPlate},

        // Fan and motor
        {"QUOTAB", [](S& s) { return s.diametro <= 450   ? 50
                                     : s.diametro <= 630 ? 80
                                                         : 130; }},
        {"DIAM", &S::diametro},
        {"DMIN", [](S& s) { return s.diametro / 2.0; }},
        {"LMOTORE", [](S& s) { return s.infoMotore.motorLength; }},
        {"LARGMOT", [](S& s) { return s.infoMotore.motorLength; }},
        {"POTENZAMOT", [](S& s) { return s.infoMotore.kw; }},
        {"COSTRFAN", [](S& s) { return static_cast<int>(s.request.marca); }},
        {"SERIEFAN", [](S& s) { return s.request.serie; }},
        {"PRESSS", [](S& s) { return s.m_RisVent.staticPressure; }},
        {"TIPOPALE", &S::IsPlugFan},
        {"CENTRIFUGO", [](S& s) { return !s.IsPlugFan() && !s.IsMadeBy(FanMaker::ZiehlAbegg); }},
        {"ISBRUSHLESSFAN", [](S& s) { return s.IsECFan(); }},
        {"ISFOROPANN", [](S& s) { return s.outlet.foroPannello; }},
        {"DIAFRAMMA", &S::GetPlugFanClearance},
        {"ISDIAFRAMMA", [](S& s) { return s.FindDiaphragmSection().needed; }},
        {"IDSLITTA", [](S& s) { return s.infoMotore.slideId; }},
        {"LSLITTA", SlideLength},
        {"DOPPIO", [](S& s) { return !s.request.doppio       ? 0
                                     : s.request.perc == 100 ? 2
                                                             : 1; }},
        {"NVENT", FanCount},
        {"NPORTEVENT", [](S& s) { return s.IsTwinFan() || s.IsFanWall() || s.request.doppio ? 2 : 1; }},
        {"Y3VENT", [](S& s) { return s.dimensions.interasseForiX; }},
        {"SPE50FOROB", [](S& s) { return At(holeOffset, s.diametro); }},
        {"LPROLVENT", [](S& s) { return At(extensionWidth, s.diametro); }},
        {"MQISOLAMENTO", [](S& s) { return s.GetPanelArea(); }},

        // Lengths; those of the base frame are in metres
        {"LVENT", FanLength},
        {"NUM", [](S& s) { return Width(s) > 1500 ? 3 : 2; }},
        {"MAXVENT", LargestFanSide},
        {"LVENTPF", &S::GetPlugFanLength},
        {"HPROLVENT", OutletExtension},
        {"LSIDE", LengthWithSideMotor},
        {"LENBASMOT", [](S& s) { return MotorBaseWidth(s) / 1000; }},
        {"LENBAS1", [](S& s) { return s.GetLenBas1(s.m_length) / 1000; }},
        {"LENBAS2", [](S& s) { return s.GetLenBasVent(s.m_length) / 1000; }},
        {"LENBAS3", [](S& s) { return LongFrameLength(s) / 1000; }},
        {"LARGPROFBAS", [](S& s) { return s.frame.largProfilo; }},
        {"HPROFILO", [](S& s) { return s.frame.hProfilo; }},
        {"HPROFILO1", [](S& s) { return s.frame.hProfilo1; }},
        {"CONBASAMENTO", [](S& s) { return !s.IsECFan() && !s.frame.senzaBasamento; }},
        {"BASVENTPF",
         [](S& s) { return (s.IsMadeBy(FanMaker::ZiehlAbegg) && s.request.serie != 2) || s.WantsPlugFan(); }},
        {"ISRIPRESA", [](S& s) { return s.duty.ripresa; }},

        // Fan wall
        {"ISPARETEVENT", [](S& s) { return s.GetFanWallLayout().has_value(); }},
        {"NROWPARETE", [](S& s) { return Grid(s).rows; }},
        {"NCOLPARETE", [](S& s) { return Grid(s).columns; }},
        {"NROWPEZZIPARETE", [](S&) { return 1; }},
        {"NCOLPEZZIPARETE", WallSheets},
        {"ORIENTVENTSUPARATIA", SheetOrientation},
        {"NVENTSUPARATIA", FansPerSheet},
        {"NPARATIE", [](S& s) { return WallSheets(s) * (FansPerSheet(s) - 1); }},
    };
    return table;
}

} // namespace

double CVentMandata::GetVariable(const QString& name)
{
    // The test is whether the name was found, not whether its value is non-zero, so a 0 from the
    // table is returned and does not fall through to the base class.
    if (const auto value = Variables().Find(*this, name))
        return *value;
    // Only the two largest fans have these fixing holes.
    if (IsOneOf(diametro, 900, 1000)) {
        // For other sizes these two names go on to the base class, like any name not handled here.
        if (EqualsNoCase(name, "Y1VENT"))
            return diametro == 900 ? 256 : 272;
        if (EqualsNoCase(name, "Y2VENT"))
            return diametro == 900 ? 424 : 455;
    }
    return CBaseSect::GetVariable(name);
}
