// The room that a fan takes in the casing.

#include "sections/fans/fan_section.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"

#include <cmath>
#include <map>

namespace {

using enum FanMaker;

// Besides naming the text, this id is how ShowInletWarning recognises its own message among those
// that a section may carry.
constexpr TextId kNoRoomAtInlet{103316};

/// The width that a plug fan needs, in impeller diameters.
constexpr double kPlugFanWidth = 1.8;
constexpr double kPlugFanJoint = 140;
/// Beside a fan that is fixed to a wall.
constexpr double kWallFanPlay = 20;
/// The least distance of the two shafts, beyond the pulleys, for each mm by which the pulleys differ.
constexpr double kPulleySpread = 0.85;

/// The slide under which a row of [LEN_VENTILATORE] holds for all: for the section's length, and for the frame's.
constexpr int kAnySlideForLength = 99;
// Not the same as the wildcard for the section's length: one table holds both kinds of row, so a
// lookup must pass the wildcard that belongs to its column.
constexpr int kAnySlideForFrame = -1;

using LengthRows = std::map<std::pair<int, int>, Row>;

LengthRows LoadLengths()
{
    LengthRows rows;
    // `emplace` keeps the first row of a fan size and slide; a later duplicate is dropped.
    for (const Row& row : CDBMacchine().OpenOptionalQuery("SELECT * FROM [LEN_VENTILATORE]"))
        rows.emplace(std::pair{row.Int("DIMVENTILATORE"), row.Int("IDSLITTA")}, row);
    return rows;
}

/// 0 when the catalogue gives none.
int ListedLength(const CVentMandata& fan, const char* column, int anySlide)
{
    static Cached<LengthRows> lengths(LoadLengths);
    // The row of the fan's own slide goes before the wildcard row. The first row found ends the
    // search, even if its column holds 0, and a plug fan gets 0 whatever the table says.
    for (const int slide : {fan.infoMotore.slideId, anySlide}) {
        const auto row = lengths.Get().find({fan.diametro, slide});
        if (row != lengths.Get().end() && !fan.IsPlugFan())
            return std::max(row->second.Int(column), 0);
    }
    return 0;
}

/// The next multiple of 10 above a shortfall; 0 for none.
int Shortfall(double missing)
{
    // The integer division drops the units before a full step is added: 23 gives 30, and an exact
    // 20 gives 30 as well. From -10 downwards the result is 0.
    return std::max((WholePart(missing) / 10 + 1) * 10, 0);
}

// The width from which GetLowerClearance takes the casing's own. A plain fan of 500 with an outlet
// of 600 needs 1.5 * 500 + 600 = 1350.
double NeededWidth(const CVentMandata& fan)
{
    const double size = fan.diametro;
    const double outlet = fan.dimensions.lBocca;
    double width = 1.5 * size + outlet;
    if (fan.WantsPlugFan())
        width = fan.IsECFan() && size > 0 ? std::max(size, fan.m_RisVent.installWidth + kWallFanPlay)
                                          : kPlugFanWidth * size;

    // Replaces or doubles the width of the single fan, so it has to follow the cases above. For
    // the same 500 and 600, two fans need 2700 when `perc` is below 100 and 2 * (600 + 500) = 2200
    // otherwise.
    if (fan.request.doppio && fan.WantsPlugFan())
        width = 2 * kPlugFanWidth * size;
    else if (fan.request.doppio)
        width = fan.request.perc < 100 ? 2 * width : 2 * (outlet + size);
    else if (fan.IsTwinFan())
        width = fan.dimensions.lBinato + 2 * outlet + 1.5 * size;

    // 0.75 of the size is one side's half of the 1.5 counted above, so only the motor's excess
    // over it is added, on both sides. A motor of 400 with a minimum distance of 50 beside a fan
    // of 500 adds 2 * (450 - 375) = 150.
    if (fan.IsMotorBeside())
        width += 2 * std::max(fan.infoMotore.motorLength + GetConfigValue("DISTMINMOTORE") - 0.75 * size, 0.0);
    return width;
}

/// The heights of a base frame for which the catalogue has none.
void EnsureBaseFrame(CVentMandata& fan)
{
    FanBaseFrame& frame = fan.frame;
    // The catalogue is asked only while the frame has no height, so heights already set, also
    // those of a centred fan, are kept.
    if (frame.hProfilo > 0 || fan.SelezionaBasamento())
        return;
    frame.hProfilo = 50;
    frame.hProfilo1 = fan.IsPlugFan() ? 0 : 50;
    frame.hAmm = frame.lAmm = 45;
}

void ShowInletWarning(CVentMandata& fan, bool shown)
{
    // Nothing is done when the message already stands as wanted. This also keeps a call with
    // `shown` false from wiping a message of another kind.
    if (fan.fillingList || shown == (fan.GetMessageId() == kNoRoomAtInlet))
        return;
    fan.SetMessageId(shown ? kNoRoomAtInlet : TextId{});
    fan.Selection().UpdateMessage(SectionSelection::MessageSource::TextId, shown);
}

} // namespace

int CVentMandata::GetLength()
{
    if (!m_initialised)
        return -1;
    // A length set in production goes before the catalogue and before a custom length.
    if (Offer().modes.productionChanges && Layout().productionLength > 0)
        return LunghezzaIntera(Layout().productionLength);
    // Undone by a change of the unit, the choice leaves the section as long as its fan until another is chosen.
    // A fan never chosen has no length: `InitMachine` starts it at 0.
    if (request.selPos == FanRequest::kNoRow)
        return m_length;

    // A negative slide must not reach the lookup: -1 would find the row that serves as the frame's
    // wildcard. The listed length is also stored in `m_length`, which is what a fan without a row
    // returns later.
    const int listed = infoMotore.slideId < 0 ? 0 : ListedLength(*this, "LUNGHSEZIONE", kAnySlideForLength);
    return listed > 0 && LENCUSTOM == -1 ? m_length = listed : CBaseSect::GetLength();
}

// Gives the width to which the casing must grow for two fans side by side, or nothing if it is
// wide enough. The early returns leave `keptWidth` as it was; past them it is written even when
// the casing suffices.
std::optional<double> CVentMandata::CheckRequiredWidth(bool adjust)
{
    constexpr int kLevelThatOverrides = 12;
    COffer& offer = Offer();
    if (!request.doppio || GetConfigValue("VENTDOPPIOLARGO") == 0)
        return {};
    if (adjust && offer.unit.USOINTERNO && InternalUseLevel() >= kLevelThatOverrides)
        return {};
    if ((offer.unit.MISUREFISSATE || offer.modes.m_isTemplateUnit) && GetLowerClearance() == 0)
        return {};

    const double inside = IsPlugFan()       ? 2 * kPlugFanWidth * diametro
                          : IsMotorBeside() ? 3.5 * dimensions.lBocca + infoMotore.motorLength + 100
                                            : 2.0 * (diametro + dimensions.lBocca) + 50;
    // Rounded up to 10 mm. The rounding to three decimals comes first, so that a floating-point
    // remainder on 1850 doesn't lift it to 1860.
    double width = std::ceil(RoundDecimals(inside + offer.GetSpessPannPos(), 3) / 10) * 10;
    const double casing = offer.GetBaseEsterna(GetPosition());
    // The step on either side has to take a profile and a strip of panel.
    if (adjust && width > casing)
        width = std::max(width, casing + 2.0 * (offer.GetProf() + offer.build.sideMargin));

    (duty.ripresa ? offer.build.keptWidth.returnFan : offer.build.keptWidth.supplyFan) = width;
    return width > casing ? std::optional(width) : std::nullopt;
}

// Adds up frame, mounts and fan. A fan with a vertical outlet is turned, so its `lHorz` stands
// upright in place of `altVent`. The joint counts only above an outlet that blows upwards, and the
// HMINFAN play only where the outlet doesn't blow up and the fan is no plug fan.
double CVentMandata::GetAltezzaNecessaria()
{
    if (IsECFan())
        return 0;
    EnsureBaseFrame(*this);
    const bool upwards = HasVerticalOutlet() && !Has(acc::FanOutlet, val::OutletDownwards);
    double height = frame.hProfilo + frame.hAmm + frame.hProfilo1;
    height += HasVerticalOutlet() ? dimensions.quotaF + dimensions.lHorz : dimensions.altVent;
    if (upwards && !WantsPlugFan())
        height += GetLenGiunto();
    return !upwards && !IsPlugFan() ? height + GetParameter("HMINFAN") : height;
}

// The cases run from strongest to weakest: the lower row of an optimised stacked unit, a fixed
// offset, the exact measure for production, and last the shortfall in steps of 10.
int CVentMandata::GetUpperClearance()
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    const double needed = GetAltezzaNecessaria();
    const bool upper = offer.IsInUpperRow(position);
    if (offer.unit.OTTIMIZZAHRIPRESA && offer.IsStacked() && !upper)
        return 0;
    if (const auto fixed = GetSideOffset(ClearanceSide::Upper))
        return WholePart(*fixed);
    const int least = WholePart(GetParameter("HMINFAN"));
    if (offer.modes.production)
        return WholePart(least + needed - offer.GetAlt(position));

    const bool optimised = offer.unit.OTTIMIZZAHRIPRESA && upper;
    const int height = optimised ? offer.GetAltInt(position) : offer.GetAlt1(position);
    int lacking = Shortfall(needed - height);
    if (IsAloneInUnit()) {
        if (WantsPlugFan())
            return Shortfall(needed - offer.GetAlt1(position) / 2) + least;
        lacking = Shortfall(needed - offer.GetAltInt(position)) + least;
    }
    // An optimised upper row in which the fan already fits may stay below the HMINFAN minimum;
    // otherwise that minimum holds. A fan needing 900 in a height of 850 lacks 60 after the
    // stepping.
    return optimised && (lacking == 0 || needed < height) ? lacking : std::max(lacking, least);
}

// Measured across the unit, from the needed width and not from a height. A need of 1350 in a base
// of 1200 gives 150 in production and 160 elsewhere.
int CVentMandata::GetLowerClearance()
{
    const COffer& offer = Offer();
    if (const auto fixed = GetSideOffset(ClearanceSide::Lower))
        return WholePart(*fixed);
    const double missing = NeededWidth(*this) - offer.GetBase(GetPosition());
    if (missing < 0)
        return 0;
    if (offer.modes.production)
        return WholePart(missing);
    return offer.unit.OTTIMIZZAHRIPRESA && offer.modes.clearancePass != ClearancePass::None ? 0 : Shortfall(missing);
}

bool CVentMandata::IsAloneInUnit() const
{
    return Offer().GetSectionCount() == 2; // with its plenum
}

// Also settles `frame.centred`, which Export3D reads. For an EC fan `hProfilo` becomes the gap
// below the centred fan: a height of 1000 and a fan of 600 leave 200, with no mounts or upper
// rails.
int CVentMandata::GetAltezzaBasamento()
{
    EnsureBaseFrame(*this);
    frame.centred = IsECFan();
    if (frame.centred) {
        frame.hProfilo = (Offer().GetAlt(GetPosition()) - dimensions.altVent) / 2.0;
        frame.hAmm = frame.hProfilo1 = 0;
    }
    return WholePart(frame.hAmm + frame.hProfilo + frame.hProfilo1);
}

double CVentMandata::GetLenGiunto(bool plugFanAware)
{
    return plugFanAware && IsPlugFan() ? kPlugFanJoint : GetConfigValue("LENGIUNTO");
}

// The maker's rules are tried before the series, so their order decides. `offsetPF` is set on the
// way: half a diameter, or 0 behind a section with open space.
double CVentMandata::GetPlugFanLength()
{
    constexpr double kBehindMotor = 100;
    constexpr double kInletCone = 150;
    using enum SectionType;
    const CBaseSect* before = PrevSkippingJunction();
    const bool openBefore =
        before && IsOneOf(before->GetSectType(), Inspection, EmptySection, TwoWayMixingBox, ThreeWayMixingBox);
    dimensions.offsetPF = openBefore ? 0 : diametro / 2;

    if (IsMadeBy(Comefri))
        return GetLenGiunto(true) + dimensions.lHorz + kBehindMotor;
    if (IsMadeBy(Punker) || HasListedBaseFrame())
        return std::max<double>(dimensions.lunghezzaProf, m_RisVent.installLength) + kBehindMotor;
    if (IsOneOf(request.serie, -1, 3, 10))
        return m_RisVent.installLength + diametro;
    const bool separateMotor = IsMadeBy(ZiehlAbegg) && request.serie == 6;
    return m_RisVent.installLength + (separateMotor ? infoMotore.motorLength : 0) + kBehindMotor + kInletCone;
}

double CVentMandata::GetPlugFanClearance()
{
    const Diaphragm partition = FindDiaphragmSection();
    if (diametro <= 0 || !partition.needed || !IsClosingPanelSide()) {
        ShowInletWarning(*this, false);
        return 0;
    }

    const double free = partition.carrier ? partition.carrier->GetFreeLength(partition.downstream) : 0;
    // The inlet wants half a diameter free, less what the partition's carrier already leaves: 630
    // with 100 free gives 315 - 100 = 215.
    const double clearance = std::max(diametro / 2 - free, 0.0);
    const bool tooLong = CBaseSect::GetLenGiunto(true) + GetPlugFanLength() + clearance > Offer().build.maxModuleLength;
    const CBaseSect* before = PrevSkippingJunction();
    // The warning is settled before the returns below, so one from an earlier call goes once the
    // fan fits.
    ShowInletWarning(*this, tooLong && before && !before->Is(SectionType::EmptySection));
    if (tooLong)
        return 0;

    const CBaseSect* atInlet = invertiVentilatore ? Next(2) : Prev();
    const bool inletChamber = atInlet && atInlet->Is(SectionType::EmptySection) && atInlet->IsFirst() &&
                              atInlet->GetValAccessorio(acc::PlenumLength) == val::PlenumLengthComputed;
    return inletChamber ? 0 : clearance;
}

double CVentMandata::GetLenBas1(double fallback) const
{
    const int listed = ListedLength(*this, HasVerticalOutlet() ? "LUNGBAS2" : "LUNGBAS1", kAnySlideForFrame);
    return listed > 0 ? listed : fallback;
}

double CVentMandata::GetLenBasVent(double fallback) const
{
    const int listed = ListedLength(*this, "LUNGBASVENT", kAnySlideForFrame);
    return listed > 0 ? listed : fallback;
}

// Pulleys of 300 and 200 give a spread of 0.85 * 100 = 85; `widest` also takes in the motor's
// slide.
CVentMandata::SideDrive CVentMandata::GetSideDrive() const
{
    const int motorPulley = datiTrasmissione.motor.diameter;
    const int fanPulley = datiTrasmissione.fan.diameter;
    return {std::max({motorPulley, fanPulley, infoMotore.lunSlitta}),
            kPulleySpread * std::abs(motorPulley - fanPulley)};
}

double CVentMandata::GetSideMotorFanLength() const
{
    if (!IsMotorBeside())
        return 0;
    const FanDimensions& fan = dimensions;
    const SideDrive drive = GetSideDrive();
    const bool turned = HasVerticalOutlet() && fan.altVent - fan.q1 != fan.lHorz;
    // With `lHorz` 800, a shaft reference of 350 and `quotaF` 40 the shaft lies at 490; a spread
    // of 85 and a widest part of 400 make the length 975.
    const int toShaft =
        turned ? fan.altVent - fan.upperShaftReference : fan.lHorz - fan.lowerShaftReference + fan.quotaF;
    return RoundDecimals(toShaft + drive.spread, 0) + drive.widest;
}

double CVentMandata::GetTopOutletFanLength() const
{
    return dimensions.altVent + infoMotore.plateLength + outlet.dispBocca;
}

FanWallGrid CVentMandata::GetFanWallGrid(int count, double size, const RISVENT* fan) const
{
    constexpr int kMostInTwoRows = 15;
    if (!IsFanWall() || count < 2)
        return {1, 1};
    const int width = Offer().GetBase(GetPosition());
    const int height = Offer().GetAlt(GetPosition());
    const double cell = std::max(std::trunc(size), fan && fan->installWidth > 0 ? fan->installWidth + kWallFanPlay : 0);
    const auto inRows = [&](int rows) {
        const int columns = count / rows;
        const bool fits =
            (width >= columns * cell && height >= rows * cell) || (width >= rows * cell && height >= columns * cell);
        return fits ? FanWallGrid{rows, columns} : FanWallGrid{};
    };

    // Small even counts go in one row if the casing is wider than high and they fit, else in two:
    // 6 fans become 1 x 6 or 2 x 3.
    if (count % 2 == 0 && count <= kMostInTwoRows)
        return width > height && inRows(1).Fits() ? inRows(1) : inRows(2);
    // Three rows are tried before four, so 24 fans make 3 x 8 and 16 make 4 x 4; 5 stay in one
    // row.
    return inRows(count % 3 == 0 ? 3 : count % 4 == 0 ? 4 : 1);
}

std::optional<FanWallGrid> CVentMandata::GetFanWallLayout() const
{
    const FanWallGrid grid = GetFanWallGrid(nVentTot, diametro, &m_RisVent);
    return IsFanWall() && grid.Fits() ? std::optional(grid) : std::nullopt;
}

// The middles of equal cells: three columns over 2400 lie at 400, 1200 and 2000, plus the wall's
// thickness. OutletOpenings takes an empty list as its cue to place the outlet from the corner.
std::vector<double> CVentMandata::GetFanWallCentres(bool vertical) const
{
    const COffer& offer = Offer();
    const FanWallGrid grid = GetFanWallLayout().value_or(FanWallGrid{});
    const int count = vertical ? grid.rows : grid.columns;
    const double span = vertical ? offer.GetAlt(GetPosition()) : offer.GetBase(GetPosition());
    std::vector<double> centres;
    for (int i = 0; i < count; ++i)
        centres.push_back(offer.build.wallThickness + (i + 0.5) * span / count);
    return centres;
}
