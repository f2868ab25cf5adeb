// A fan in the sketch of the unit, with the parts on its outlet.

#include "sections/fans/fan_section.h"

#include "model/offer/offer.h"
#include "model/sections/section_symbol.h"

#include <QPainter>

namespace {

QString FanPicture(const CVentMandata& fan)
{
    const bool fromAbove = fan.Offer().unit.FIANCO;
    if (fan.WantsPlugFan()) {
        const QString name = !fan.IsECFan() ? "VentPF" : fan.IsFanWall() ? "VentECmulti" : "VentEC";
        return name + (!fromAbove ? "" : fan.IsOnTop() ? "_affSx" : "_Aff");
    }
    const QString motor = fan.IsMotorBeside() ? "Lat" : "";
    if (fromAbove)
        return (fan.IsOnTop() ? "Vent1AaffSx" : "Vent1Aaff") + motor;
    switch (fan.GetValAccessorio(acc::FanOutlet)) {
    case val::OutletUpwards: return "Vent2" + motor;
    case val::OutletDownwards: return "Vent3" + motor;
    case val::OutletOnEndReversed: return "Vent1B" + motor;
    default: return "Vent1A" + motor;
    }
}

/// Where the fan stands in the unit, as the choice of the pictures on its outlet sees it.
struct SymbolPlace {
    explicit SymbolPlace(const CVentMandata& fan)
    {
        const COffer& offer = fan.Offer();
        p = fan.GetPosition();
        n = offer.GetSectionCount();
        r = offer.unit.PosRipresa;
        firstTopBefore = offer.layout.topBefore.first;
        firstTopFrom = offer.layout.topAfter.first;
        lastTopFrom = offer.layout.topAfter.last;
        vertical = offer.unit.Verticale;
        bare = offer.unit.SERIEMAC != kStandardSeries && !offer.HasBasamento();
        onTop = fan.IsOnTop();
        reversed = fan.invertiVentilatore;
        plug = fan.WantsPlugFan();
        first = fan.IsFirst();
        last = fan.IsLast();
        // A fan that has no choice of outlet direction is told by that of its plug fan's outlet.
        upperLine = !fan.HasAccessorio(acc::FanOutlet) && fan.HasAccessorio(acc::PlugFanOutlet);
        outlet = fan.GetValAccessorio(upperLine ? acc::PlugFanOutlet : acc::FanOutlet);
    }

    /// The catalogue's own units stand without a base frame, and draw their parts as if they had one.
    static constexpr int kStandardSeries = 8;

    int p, n, r; ///< The position counts from 1, the return section's from 0.
    int firstTopBefore, firstTopFrom, lastTopFrom;
    bool vertical, bare, onTop, reversed, plug, first, last, upperLine;
    int outlet;

    bool BeforeLast() const { return p == n - 1; }
    bool AtVerticalStart() const { return vertical && p == 1; }
    bool SideOutlet() const { return IsOneOf(outlet, val::OutletOnEnd, val::PlugOutletOnEnd); }
    bool LowOutlet() const { return outlet == val::OutletOnEndReversed; }
    bool TopOutlet() const { return IsOneOf(outlet, val::OutletUpwards, val::PlugOutletOnTop); }
    /// The first of a row draws its outlet outside when it stands just before the last, or blows as the unit does not.
    bool FirstLooksOut() const { return BeforeLast() || reversed != vertical; }
};

QString Bare(const SymbolPlace& place, const QString& name, const QString& inner)
{
    return !place.onTop && place.bare && name == inner ? inner + "noBas" : name;
}

/// The first, the last and any other of a row; `inner` is the picture seen from inside the casing.
QString ByRowPlace(const SymbolPlace& place, const QString& inner, const QString& outer)
{
    if (place.first)
        return place.FirstLooksOut() ? outer : inner;
    if (place.last)
        return place.reversed ? inner : outer;
    return inner;
}

bool IsDamperInside(const SymbolPlace& place)
{
    if (place.upperLine)
        return false;
    const auto& [p, r] = std::pair(place.p, place.r);
    if (place.plug)
        return place.onTop ? !place.reversed && p != r : !place.reversed && !place.first && !place.AtVerticalStart();
    if (!place.onTop)
        return !place.first && !place.last && place.reversed;
    return place.reversed && ((p > r && p == place.firstTopFrom + 2) || (p < r && p != place.firstTopBefore + 1));
}

QString SideDamperOnTop(const SymbolPlace& place)
{
    if (place.plug && place.upperLine)
        return "serrVent";
    const bool against = place.plug != place.reversed;
    const auto& [p, r] = std::pair(place.p, place.r);
    if (p == r)
        return "serrVent";
    if (p > r)
        return !against && p == place.lastTopFrom ? "serrVent" : "serrVentIntnoBas";
    return against && p == place.firstTopBefore + 1 ? "serrVent" : "serrVentIntnoBas";
}

QString SideDamper(const SymbolPlace& place)
{
    QString name = "serrVentInt";
    if (place.onTop) {
        name = SideDamperOnTop(place);
    } else if (place.first) {
        name = place.plug && !place.vertical ? "serrVent" : "serrVentInt";
        if (place.FirstLooksOut())
            name = "serrVent";
        if (place.plug && !place.upperLine && place.reversed && !place.vertical)
            name = "serrVentInt";
    } else if (place.last || place.AtVerticalStart()) {
        if (place.reversed && (!place.plug || place.upperLine))
            name = "serrVentInt";
        else
            name = place.plug && !place.upperLine && IsDamperInside(place) ? "serrVentInt" : "serrVent";
    }
    name = Bare(place, name, "serrVentInt");
    if (place.plug)
        name.replace("serrVentInt", "serrVentIntPF");
    return name;
}

/// The picture of the outlet damper on the end of the fan, or none.
QString EndDamper(const SymbolPlace& place)
{
    if (place.SideOutlet())
        return SideDamper(place);
    if (place.LowOutlet())
        return place.onTop ? "serrVent" : ByRowPlace(place, "serrVentIntBasso", "serrVent");
    return {};
}

/// The picture of the flexible joint on the end of the fan, or none.
QString EndJoint(const SymbolPlace& place)
{
    if (place.SideOutlet() && (!place.plug || place.last || place.upperLine)) {
        if (!place.onTop)
            return Bare(place, ByRowPlace(place, "giuntovertInt", "giuntov"), "giuntovertInt");
        const bool outside = !place.plug || (place.last && place.p > place.r && !place.reversed) ||
                             (place.first && place.p < place.r && place.reversed);
        return outside ? "giuntov" : "giuntovertIntnoBas";
    }
    if (place.LowOutlet() && !place.plug)
        return place.onTop ? "giuntov" : ByRowPlace(place, "giuntovertIntBasso", "giuntov");
    return {};
}

QString Grille(const SymbolPlace& place)
{
    if (place.onTop)
        return "grigliapv";
    if (place.first)
        return place.FirstLooksOut() ? "grigliapv" : "grigliap";
    return place.last || (place.vertical && place.p <= place.r && !place.reversed) ? "grigliapv" : "grigliap";
}

/// Those seen from outside the casing stand beyond its end.
bool IsOutside(const QString& picture)
{
    return !picture.contains("Int") && picture != "grigliap";
}

/// Stacks the parts on a fan's outlet, outwards from the casing. Places are in parts of the symbol's height.
class OutletParts {
public:
    OutletParts(CVentMandata& fan, QPainter& painter)
        : m_fan(fan), m_place(fan), m_painter(painter), m_box(fan.Symbol().box), m_flipped(fan.Symbol().flipped)
    {
    }

    void Draw()
    {
        const bool damper = m_fan.HasOutletDamper();
        const bool joint = m_fan.Has(acc::FanJoint, val::WithFanJoint);
        if (const QString picture = EndDamper(m_place); damper && !picture.isEmpty())
            AddOnEnd(picture);
        if (const QString picture = EndJoint(m_place); joint && !picture.isEmpty())
            AddOnEnd(picture);
        const bool topJoint =
            m_place.plug ? m_place.outlet == val::PlugOutletOnTop : m_place.outlet == val::OutletUpwards;
        AddOnTop(damper && m_place.TopOutlet(), joint && topJoint);
        if (m_fan.Has(acc::FanGrille, val::FanGrille))
            AddOnEnd(Grille(m_place));
        if (m_place.plug && m_fan.Has(acc::PlugFanOutlet, val::PlugOutletOnTop))
            AddOnTop(m_fan.HasSecondOutletDamper(), IsOneOf(m_fan.GetValAccessorio(acc::PlugFanOutletParts),
                                                            val::PlugOutletJoint, val::PlugOutletDamperAndJoint));
    }

private:
    void AddOnEnd(const QString& name)
    {
        // In the upper line a housed fan's damper sits on its outlet, high in the casing.
        const bool high = m_place.upperLine && !m_place.plug;
        const auto [from, span] = m_place.plug ? std::pair{0.1, 0.72}
                                  : high       ? std::pair{0.11, 0.45}
                                               : std::pair{m_place.LowOutlet() ? 0.49 : 0.13, 0.34};
        CEMF picture;
        picture.Load(name + ".emf");
        const double height = span * m_box.height();
        // A part is as deep as it would be on a half-height outlet. Those inside the unit stand within the section.
        const double depth =
            m_box.height() / (name.contains("PF") ? 1.25 : 2) / std::max(picture.GetAspectRatio(), 1.0);
        const bool outside = IsOutside(name);
        double& stack = outside ? m_outwards : m_inwards;
        const double near = outside ? stack : -stack - depth;
        stack += depth;

        const double sign = m_flipped ? -1 : 1;
        const double edge = m_flipped ? m_box.left() : m_box.right();
        const double top = m_box.top() + from * m_box.height();
        picture.Draw(m_painter, edge + sign * near, top, edge + sign * (near + depth), top + height);
    }

    void AddOnTop(bool damper, bool joint)
    {
        const double width = (m_place.plug ? 0.5 : 0.34) * m_box.height();
        const double fromEnd = (m_place.plug ? 0.08 : 0.11) * m_box.height();
        const double left = m_flipped ? m_box.left() + fromEnd : m_box.right() - fromEnd - width;
        const double depth = 0.09 * m_box.height();
        for (const auto& [fitted, name] : {std::pair{damper, "serrVentV.emf"}, {joint, "Giuntoh.emf"}}) {
            if (!fitted)
                continue;
            CEMF picture;
            picture.Load(name);
            m_upwards += depth;
            picture.Draw(m_painter, QRectF(left, m_box.top() - m_upwards, width, depth));
        }
    }

    CVentMandata& m_fan;
    SymbolPlace m_place;
    QPainter& m_painter;
    QRectF m_box;
    bool m_flipped;
    double m_outwards = 0;
    double m_inwards = 0;
    double m_upwards = 0;
};

} // namespace

double CVentMandata::DrawSymbol(const SymbolCell& cell)
{
    Symbol().picture.Load(FanPicture(*this) + ".emf");
    Symbol().doorMark = HasDoorAccessory();
    const double width = CBaseSect::DrawSymbol(cell);
    if (cell.painter)
        OutletParts(*this, *cell.painter).Draw();
    return width;
}
