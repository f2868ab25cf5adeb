// Which walls a fan section closes, and the profiles that frame its outlet.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper_walls.h"
#include "model/sections/section_layout.h"

#include <QScopedValueRollback>

namespace {

using enum FanMaker;

/// The outlet of a plug fan whose maker gives none.
int StandardPlugOutlet(int size)
{
    constexpr std::pair<int, int> kOutlets[] = {{180, 167},  {200, 202},   {225, 226},  {250, 250}, {280, 282},
                                                {315, 364},  {355, 385},   {400, 385},  {450, 465}, {500, 465},
                                                {560, 660},  {630, 660},   {710, 750},  {800, 750}, {900, 950},
                                                {1000, 950}, {1120, 1200}, {1250, 1200}};
    // Sizes match exactly, with no step to the nearest row: 400 gives 385, and an unlisted size
    // gives 0.
    const auto* row = std::ranges::find(kOutlets, size, &std::pair<int, int>::first);
    return row != std::end(kOutlets) ? row->second : 0;
}

/// Up to the next multiple of 10.
double NextTen(double length)
{
    // Adding a half before rounding turns rounding to the nearest into rounding up: 843 becomes
    // 84.8, then 85, then 850.
    return 10 * RoundDecimals(length / 10 + 0.5, 0);
}

/// Lays the profiles around the outlet, in whichever of the factory's three ways the settings name.
class OutletFrame {
public:
    // Faces numbered below wall::Top count as end walls, so the order of those constants matters
    // here.
    OutletFrame(CVentMandata& section, infoPannelliSezione& module, int face)
        : m_section(section), m_offer(section.Offer()), m_module(module), m_wall(module.pareti[face]),
          m_fan(section.dimensions), m_endWall(face < wall::Top), m_omega(m_offer.GetOmega()),
          m_base(m_offer.GetBaseOmega(section.GetPosition())), m_height(m_offer.GetAltOmega(section.GetPosition())),
          m_width(module.larghezza > 0 ? module.larghezza : m_base), m_start(section.Layout().start),
          m_length(section.GetLength())
    {
    }

    // Tries the ways in turn: one division of the whole face, then panels beside a strip, then
    // profiles around the opening. A way that applies returns, so that the later ones do not add
    // profiles on top. PlaceOutlet must have run, because the outlet's position is read
    // throughout.
    void Build()
    {
        const int division = GetConfigInt("TIPODIVBOCCAVENT");
        // Stored before anything else because GetOutletDivisionKind reads it, and the play around
        // the outlet depends on that kind.
        m_section.outlet.divided = division == 0 && DivideFace();
        if (m_section.outlet.divided)
            return;
        // A margin of -1 switches the strip off. Other negative margins give the same strip as
        // their positive value, but allow AddSidePanels to leave out the profiles.
        if (const double margin = GetConfigValue("PANNVERTVENTBOCCA"); margin != -1) {
            const double strip = m_fan.lBocca + 2 * std::abs(margin);
            // The strip's width is held against the greatest panel height. An outlet of 793 with a
            // margin of 25 needs 843, and the panel is then made 850 wide.
            if (strip < m_offer.build.maxPanelHeight) {
                AddSidePanels(margin, NextTen(strip));
                return;
            }
            // There is no return here: the two posts are added and the framing below still runs.
            if (strip > m_offer.build.maxPanelHeight && division != 0) {
                const double x = (m_base - strip) / 2 - m_omega;
                AddPost(x);
                AddPost(m_base - x);
            }
        }

        const double height = m_module.altezza > 0 ? m_module.altezza - 2 * m_offer.GetProf() : m_height;
        // A face that is not an end wall is framed without further tests. An end wall needs an
        // outlet on the end and, with a positive setting, a face too big for one panel. A fan wall
        // gets one post between neighbouring columns: a base of 2990 with three columns and
        // profiles of 40 puts them at 980 and 1980.
        if (!m_endWall)
            FrameRoofOutlet();
        else if (!m_section.HasEndOutlet() || (division > 0 && !m_offer.ExceedsPanelSize(m_base, height)))
            return;
        else if (const auto grid = m_section.GetFanWallLayout())
            for (int k = 1; k < grid->columns; ++k)
                AddPost(k * NextTen(m_base / grid->columns) - m_omega / 2.0);
        else
            FrameEndOutlet();
    }

private:
    // On an end wall x runs across the unit and the post is as long as the wall is high. On other
    // faces x runs along the unit and the post spans its base.
    void AddPost(double x) { m_wall.AddOmega(infoOmega::Vertical(x, 0, m_endWall ? m_height : m_base)); }

    /// `line`: only the joint between two panels.
    void AddRail(double x, double y, double length, bool line = false)
    {
        infoOmega rail = infoOmega::Horizontal(x, y, length);
        rail.soloDivisione = line;
        m_wall.AddOmega(rail);
    }

    /// Where the frames of the fans lie across the wall, from that of the first.
    std::vector<double> FanShifts() const
    {
        // The step is one outlet plus the gap between the two: with lBinato 300 and lBocca 400 the
        // second frame lies 700 further on.
        if (m_section.IsTwinFan())
            return {0, static_cast<double>(m_fan.lBinato + m_fan.lBocca)};
        // PlaceOutlet centres the first of two fans at a quarter of the width, so half a width
        // further is three quarters: 600 and 1800 in a width of 2400.
        return m_section.request.doppio ? std::vector{0, m_width / 2} : std::vector{0.0};
    }

    /// A face that is only a little too high for one panel is divided once, clear of the outlet.
    bool DivideFace()
    {
        constexpr int kHighestOutlet = 1000;
        constexpr int kHighestFace = 1849;
        const UnitBuild& build = m_offer.build;
        const double excess = m_height - build.maxPanelHeight;
        // The room between the bottom of the face and the outlet's lower edge, since posYBocca
        // marks the upper edge. The joint has to fit in here without cutting the outlet.
        const double below =
            m_section.outlet.posYBocca - m_offer.GetProf() - m_fan.aBocca + GetConfigValue("DISPOMEGABOCCAVENTY");
        // The room below must hold both the excess height and the smallest panel. A face of 1600
        // with panels up to 1500 and a smallest panel of 200 needs at least 200 below the outlet,
        // not just 100.
        if (m_fan.aBocca > kHighestOutlet || m_base >= build.maxPanelLength || m_height > kHighestFace ||
            !m_section.HasEndOutlet() || excess <= 0 || below < std::max(excess, build.PANNMINIMO))
            return false;

        // Twin fans get a post in the middle instead of a rail if each half then fits one panel.
        if (m_section.IsTwinFan() &&
            !m_offer.ExceedsPanelSize((m_offer.GetBaseOmega(kWholeUnit) - m_omega) / 2.0, m_height))
            AddPost((m_base - m_omega) / 2.0);
        else
            AddRail(0, std::max(excess - m_omega, build.PANNMINIMO), m_base);
        return true;
    }

    /// The outlet is cut into a panel `strip` wide that runs across the whole face.
    void AddSidePanels(double margin, double strip)
    {
        constexpr int kSmallOutlet = 1007;
        const double reach = m_fan.aBocca + m_section.outlet.dispBocca + m_fan.q1;
        const bool onePanel = !m_offer.ExceedsPanelSize(m_base, m_endWall ? m_height : reach + margin);
        // No profiles are needed beside the strip if the margin is not positive, the outlet is
        // small enough and one panel covers the face. All three must hold.
        const bool unframed = margin <= 0 && m_fan.aBocca <= kSmallOutlet && onePanel;
        // Centres the strip with a profile on either side. In a width of 2000 with a strip of 850
        // and profiles of 40, the first lies at 535 and the second at 1425, which leaves 535
        // beyond it.
        const double near = (m_width - strip) / 2 - m_omega;

        // A section with two fans gets profiles only when the setting asks for separate panels and
        // one panel cannot cover the face. It never reaches the cases below.
        if (m_section.request.doppio) {
            if (GetConfigInt("PANNSEPARATI2VENTILATORE") == 1 && !onePanel)
                SeparateFans(std::abs(margin), strip);
        } else if (!m_endWall) {
            // Without rails the strip can still get its post, since AddRoofStrip decides on that
            // itself.
            AddRoofStrip(reach + std::abs(margin),
                         unframed ? std::vector<double>{} : std::vector{near, near + m_omega + strip});
        } else if (const auto grid = m_section.GetFanWallLayout(); grid && !unframed) {
            const double step = NextTen(m_base / grid->columns - (grid->columns - 1) * m_omega);
            for (int k = 1; k < grid->columns; ++k)
                AddPost(k * step + (k - 1) * m_omega);
        } else if (!unframed) {
            AddPost(near);
            AddPost(near + m_omega + strip);
        }
    }

    void SeparateFans(double margin, double strip)
    {
        // The same offsets across the unit serve both kinds of face: as posts on an end wall, and
        // as rails along the section elsewhere.
        const auto addAt = [this](double across) { m_endWall ? AddPost(across) : AddRail(m_start, across, m_length); };
        const double half = (m_width - m_omega) / 2;
        addAt(half);
        // The middle profile may be enough. Only if a half is still too big does each fan get its
        // own pair, one strip apart.
        if (!m_offer.ExceedsPanelSize(half, m_endWall ? m_height : m_length))
            return;
        const double near = m_section.outlet.posXBocca - margin - m_omega;
        for (const double shift : FanShifts()) {
            addAt(near + shift);
            addAt(near + shift + m_omega + strip);
        }
    }

    void AddRoofStrip(double reach, const std::vector<double>& rails)
    {
        // The last section needs no profiles here if one panel covers everything from the module's
        // start to the section's end.
        if (!m_offer.ExceedsPanelSize(m_start + m_length, m_width) && m_section.IsUltima())
            return;
        // The reach counts from the end of the section, or from its start when inverted. A section
        // 1500 long that starts at 200, with a reach of 900, has its post at 800, or at 1100
        // inverted.
        const double post = m_section.request.inv ? reach : m_length - reach;
        AddPost(m_start + post);
        for (const double y : rails)
            AddRail(m_start + post + m_omega, y, m_length - post - m_omega);
    }

    void FrameEndOutlet()
    {
        const QSizeF play = m_section.GetOutletPlay();
        const bool lines = GetConfigValue("OMEGAHORZBOCCAVENT") != 0;
        // PlaceOutlet has already taken the play and one profile off posXBocca, so the opening
        // comes out centred. For a centre of 1000, an outlet of 600, a play of 10 and profiles of
        // 40, the posts stand at 650 and 1310 with 620 between them.
        const double width = m_fan.lBocca + 2 * play.width();
        const double top = m_section.outlet.posYBocca - m_offer.GetProf() + play.height();
        for (const double shift : FanShifts()) {
            const double x = m_section.outlet.posXBocca + shift;
            AddPost(x);
            AddPost(x + m_omega + width);
            // When the opening reaches the top of the face there is no room for an upper rail, and
            // only the lower one is laid.
            if (top >= m_height) {
                AddRail(x + m_omega, m_height - m_fan.aBocca + play.height(), width, lines);
            } else {
                AddRail(x + m_omega, top, width, lines);
                // A rail that is a mere joint has no width, so the profile is taken off only for a
                // real one. With the top at 1200, an outlet of 700, a play of 5 and profiles of
                // 40, that gives 490 or 450.
                AddRail(x + m_omega, top - m_fan.aBocca - 2 * play.height() - (lines ? 0 : m_omega), width, lines);
            }
        }
    }

    void FrameRoofOutlet()
    {
        const QSizeF play = m_section.GetOutletPlay();
        const int division = m_section.GetOutletDivisionKind();
        const bool lines = division >= 0 && division != 2;
        const bool inverted = m_section.request.inv;
        const double reach = m_fan.aBocca + m_fan.q1 + play.width() + m_section.outlet.dispBocca;
        // From here on posYBocca holds a distance along the section instead of a height, and the
        // formula variables that read it see this value.
        m_section.outlet.posYBocca = m_section.GetOutletOmegaX();

        // The opening runs from this profile to the nearer end of the section.
        const double post = m_start + m_section.outlet.posYBocca + (inverted ? m_fan.aBocca : -m_omega);
        AddPost(post);
        const double x = inverted ? m_start : post + m_omega;
        // For twin fans the play and profile that PlaceOutlet took off are added back. Otherwise
        // the outlet is centred in the base, or in half of it for two fans: 350 for a base of 2400
        // and an outlet of 500.
        const double edge = m_section.IsTwinFan()
                                ? m_section.outlet.posXBocca + play.width() + m_omega
                                : ((m_section.request.doppio ? m_base / 2 : m_base) - m_fan.lBocca) / 2.0;
        for (const double shift : FanShifts()) {
            AddRail(x, edge + shift - play.height() - (lines ? 0 : m_omega), reach, lines);
            AddRail(x, edge + shift + m_fan.lBocca + play.height(), reach, lines);
        }
    }

    // The frame keeps references to the section, module and wall, so it must not outlive them.
    // BuildWalls uses it as a temporary.
    CVentMandata& m_section;
    const COffer& m_offer;
    const infoPannelliSezione& m_module;
    infoPareteSezione& m_wall;
    const FanDimensions& m_fan;
    bool m_endWall;
    int m_omega;
    int m_base;
    int m_height;
    // Must stay declared after m_base, because members are initialised in order of declaration and
    // this one may copy it.
    double m_width; ///< More than `m_base` in a module that was widened.
    double m_start;
    double m_length;
};

/// Steps the casing out on both sides, leaving a passage of the unit's width in the end walls.
void WidenModule(CVentMandata& fan, infoPannelliSezione& module, double outerWidth)
{
    const COffer& offer = fan.Offer();
    const int base = offer.GetBaseOmega(fan.GetPosition());
    const double inside = outerWidth - 2 * offer.GetProf();
    module.pareteAttiva[wall::Inlet] = true;
    module.pareteAttiva[wall::Outlet] |= !fan.IsLast();
    // Taking the larger value means a module that is already wider is not narrowed.
    module.larghezza = std::max(module.larghezza, inside);

    CBaseSect* next = fan.Next();
    const bool endBoxFollows =
        next && next->Is(SectionType::OneWayMixingBox) && next->GetMixingArrangement() == 1 && next->IsLast();
    // An end wall needs the passage only where another section joins it. A one-way mixing box of
    // arrangement 1 that ends the unit is left out.
    for (const auto& [face, joined] :
         {std::pair{wall::Inlet, !fan.IsFirst()}, {wall::Outlet, !fan.IsLast() && !endBoxFollows}}) {
        if (!joined)
            continue;
        // With 2000 inside, a base of 1400 and profiles of 50, the posts stand at 250 and 1700,
        // and the passage runs from 300 to 1700.
        for (const double x : {(inside - base) / 2 - offer.GetProf(), (inside + base) / 2})
            module.pareti[face].AddOmega(infoOmega::Vertical(x, 0, offer.GetAltOmega(fan.GetPosition())));
    }
}

// Adjusts the flags that the module already carries, including those WidenModule set, so it has to
// run after that and before the base class builds the walls.
void CloseEndWalls(const CVentMandata& fan, infoPannelliSezione& module)
{
    const bool forwards = fan.FacesForwards();
    const bool plug = fan.WantsPlugFan();
    const bool joint = fan.Has(acc::FanJoint, val::WithFanJoint);
    const bool turnsAside = plug && !fan.Has(acc::PlugFanOutlet, val::PlugOutletOnEnd);

    bool& inlet = module.pareteAttiva[wall::Inlet];
    inlet |= (fan.OpensHorizontalRow() && !fan.IsBesideReturnSection()) || (joint && fan.request.inv);
    if (fan.OpensHorizontalRow()) {
        const bool openInlet = fan.OpensWheelRow() ? !forwards : fan.HasFreeFirstEnd() && !turnsAside;
        // Opening comes last, so a free inlet overrides any reason for closing it found above.
        inlet &= !openInlet;
    }

    // Sections in the middle keep their outlet wall as it was.
    if (!fan.IsLast() && !fan.OpensVerticalUnit())
        return;
    bool& outlet = module.pareteAttiva[wall::Outlet];
    const bool plugNeedsWall = plug && (joint || turnsAside);
    // Here the flag is replaced outright. The other case can only add a wall: below for a fan that
    // faces forwards, on top for one that faces backwards, and for a plug fan with a joint or a
    // side outlet.
    if (fan.OpensVerticalUnit())
        outlet = !forwards;
    else
        outlet |= forwards != fan.IsOnTop() || plugNeedsWall;
}

int FramedFace(const CVentMandata& fan)
{
    if (fan.Has(acc::FanOutlet, val::OutletUpwards) || fan.Has(acc::FanOutlet, val::OutletDownwards))
        return fan.GetOutletFace();
    // The outlet lies at the start for a fan that opens a horizontal row facing backwards, or
    // forwards if it is a wheel row.
    const bool atStart = fan.HasEndOutlet() && fan.OpensHorizontalRow() && fan.FacesForwards() == fan.OpensWheelRow();
    return atStart ? wall::Inlet : wall::Outlet;
}

// Needs the offset from PrepareOutletOffset and the final module width, so both must be settled
// first. posYBocca becomes the height of the outlet's upper edge.
void PlaceOutlet(CVentMandata& section, const infoPannelliSezione& module)
{
    const COffer& offer = section.Offer();
    const FanDimensions& fan = section.dimensions;
    FanOutlet& outlet = section.outlet;
    const int frameHeight = section.GetAltezzaBasamento();
    if (section.IsPlugFan() || section.IsMadeBy(ZiehlAbegg) || section.frame.centred)
        outlet.posYBocca =
            (section.IsMadeBy(Gebhardt) ? fan.altVent : fan.aBocca) +
            WholePart(section.frame.hProfilo + offer.build.wallThickness + section.frame.hAmm + outlet.offset);
    else
        outlet.posYBocca =
            frameHeight + offer.GetPannLam() +
            (section.Has(acc::FanOutlet, val::OutletOnEnd) ? fan.altVent - fan.q1 : fan.aBocca + fan.q1Basamento);

    const double width = module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(section.GetPosition());
    const double play = GetConfigValue("DISPOMEGABOCCAVENTX");
    // Gives the centre of the first outlet. Twin fans in a width of 2000, with lBinato 300 and
    // lBocca 400, have it at 650, and FanShifts puts the second at 1350, evenly about the middle.
    const double centre =
        section.IsTwinFan() ? (width - fan.lBinato - fan.lBocca) / 2 : width / (section.request.doppio ? 4 : 2);
    outlet.posXBocca = centre - fan.lBocca / 2.0 - play - offer.GetOmega();
}

} // namespace

bool CVentMandata::OpensWheelRow() const
{
    const CBaseSect* recovery = Offer().GetReturnSection();
    return IsOnTop() && recovery && recovery->Is(SectionType::RotaryExchanger) &&
           GetPosition() == Offer().GetFirstTopPos();
}

bool CVentMandata::HasFreeFirstEnd() const
{
    return OpensHorizontalRow() && FacesForwards() && (!WantsPlugFan() || Has(acc::FanJoint, val::NoFanJoint));
}

int CVentMandata::GetOutletDivisionKind() const
{
    const COffer& offer = Offer();
    const bool oversize = offer.ExceedsPanelSize(offer.GetBaseOmega(GetPosition()), offer.GetAltOmega(GetPosition()));
    // Any setting other than 0 decides alone: a positive one is returned for a face too big for
    // one panel, and everything else gives 0.
    if (const int setting = GetConfigInt("TIPODIVBOCCAVENT"); setting != 0)
        return setting > 0 && oversize ? setting : 0;
    const double margin = GetConfigValue("PANNVERTVENTBOCCA");
    // A face already divided, or one where a strip beside the outlet will do, needs no division at
    // the outlet. The result therefore changes once Build has set outlet.divided.
    if (!oversize || outlet.divided || (margin >= 0 && offer.build.maxPanelLength > dimensions.lBocca + margin))
        return 0;
    return GetConfigValue("OMEGAHORZBOCCAVENT") == 0 ? 2 : 1;
}

QSizeF CVentMandata::GetOutletPlay() const
{
    return {GetConfigValue("DISPOMEGABOCCAVENTX"),
            GetOutletDivisionKind() == 2 ? GetConfigValue("DISPOMEGABOCCAVENTY") : 0};
}

void CVentMandata::PrepareOutletOffset()
{
    constexpr int kSmallestFramedEbmFan = 630;
    // Cleared first, so a fan that is not a plug fan, or whose maker has no case below, is left
    // with an offset of 0.
    outlet.plugSize = outlet.offset = 0;
    if (!IsPlugFan())
        return;
    const int opening = dimensions.aBocca;
    const double plate = m_RisVent.installWidth;
    outlet.plugSize = opening != 0 ? opening : StandardPlugOutlet(diametro);
    switch (request.marca) {
    case Gebhardt: outlet.offset = (opening - plate) / 2; break;
    case Comefri: // its "plate" is the height of the axis
        outlet.offset = (dimensions.piastra > 0 ? dimensions.piastra : dimensions.posAlberoY) - opening / 2;
        break;
    case Punker: outlet.offset = (dimensions.altVent - opening) / 2.0; break;
    case EbmPapst:
        outlet.offset = diametro >= kSmallestFramedEbmFan ? (plate - opening) / 2 : (dimensions.altVent - opening) / 2;
        break;
    case ZiehlAbegg:
        // This overwrites the fan's height, which is why BuildWalls saves it and puts it back
        // afterwards.
        dimensions.altVent = IsECFan() ? WholePart(m_RisVent.installHeight) : opening;
        // Half the plate around the opening, plus what the installed height exceeds the plate by:
        // a plate of 800, an opening of 600 and a height of 850 give 150.
        outlet.offset = (plate - opening) / 2 + m_RisVent.installHeight - plate;
        break;
    default: break;
    }
}

void CVentMandata::BuildWalls(infoPannelliSezione& module)
{
    // Such modules are left to the base class, and the outlet keeps its earlier state.
    if (module.tipoModulo > 0 || !IsInitialized()) {
        CBaseSect::BuildWalls(module);
        return;
    }

    outlet.divided = outlet.foroPannello = false;
    outlet.wallsBuilt = true;
    // Widening comes first because PlaceOutlet and OutletFrame take the width from the module.
    if (const auto width = CheckRequiredWidth(true))
        WidenModule(*this, module, *width);
    UpdateOutletDistance();
    SizeSecondOutlet();
    {
        const QScopedValueRollback height(dimensions.altVent);
        PrepareOutletOffset();
        PlaceOutlet(*this, module);
    }
    CloseEndWalls(*this, module);
    CBaseSect::BuildWalls(module);

    const int face = FramedFace(*this);
    // The frame is laid only in a wall that is really closed, and in the outlet wall only by the
    // last section.
    if (module.pareteAttiva[face] && (face != wall::Outlet || IsLast()))
        OutletFrame(*this, module, face).Build();

    const infoSerranda& opening = outlet.serrBocca2;
    // The check for an empty list must stay, because front() is called on it below.
    if (opening.Area() > 0 && !opening.posY.empty()) {
        // The section's own damper is lent to the second opening while the panels are divided, and
        // restored at the end of the block. The resulting split must be copied out before then.
        const QScopedValueRollback own(Damper(), opening);
        DividiPannelliSerranda(*this, module, opening, SecondOutletFace(), *this, opening.posY.front(),
                               SecondOutletFloor());
        outlet.serrBocca2.split = Damper().split;
    }
}

double CVentMandata::GetPanelGap()
{
    return IsECFan() ? 0 : CBaseSect::GetPanelGap();
}
