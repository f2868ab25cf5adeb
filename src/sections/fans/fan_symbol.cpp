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

/// Stacks the parts on a fan's outlet, outwards from the casing. Places are in parts of the symbol's height.
class OutletParts {
public:
    OutletParts(CVentMandata& fan, QPainter& painter)
        : m_fan(fan), m_painter(painter), m_box(fan.Symbol().box), m_flipped(fan.Symbol().flipped),
          m_plug(fan.WantsPlugFan())
    {
    }

    void Draw()
    {
        const bool joint = m_fan.Has(acc::FanJoint, val::WithFanJoint);
        if (m_fan.HasEndOutlet() || (m_plug && m_fan.HasVerticalOutlet() && !IsPlugOutletOnTop())) {
            if (m_fan.HasOutletDamper())
                AddOnEnd(LeavesUnit() ? "serrVent" : InnerPicture("serrVentInt", m_plug));
            if (joint && (!m_plug || LeavesUnit()))
                AddOnEnd(LeavesUnit() ? "giuntov" : InnerPicture("giuntovertInt", false));
        } else if (!m_fan.Has(acc::FanOutlet, val::OutletDownwards)) {
            AddOnTop(m_fan.HasOutletDamper(), joint);
        }
        if (m_fan.Has(acc::FanGrille, val::FanGrille))
            AddOnEnd("grigliapv");
        if (IsPlugOutletOnTop())
            AddOnTop(m_fan.HasSecondOutletDamper(), IsOneOf(m_fan.GetValAccessorio(acc::PlugFanOutletParts),
                                                            val::PlugOutletJoint, val::PlugOutletDamperAndJoint));
    }

private:
    bool IsPlugOutletOnTop() const { return m_plug && m_fan.Has(acc::PlugFanOutlet, val::PlugOutletOnTop); }
    bool IsLow() const { return m_fan.Has(acc::FanOutlet, val::OutletOnEndReversed); }

    /// The outlet is in an end wall of the unit, and not towards another section.
    bool LeavesUnit() const
    {
        if (m_fan.OpensVerticalUnit())
            return !m_flipped;
        return m_flipped ? m_fan.IsFirst() : m_fan.IsLast();
    }

    QString InnerPicture(const QString& name, bool plug) const
    {
        if (IsLow())
            return name + "Basso";
        const bool onBaseFrame = !m_fan.IsOnTop() && (m_fan.Offer().unit.FIANCO || m_fan.Offer().HasBasamento());
        return name + (plug ? "PF" : "") + (onBaseFrame ? "" : "noBas");
    }

    void AddOnEnd(const QString& name)
    {
        const auto [from, span] = m_plug ? std::pair{0.1, 0.72} : std::pair{IsLow() ? 0.49 : 0.13, 0.34};
        CEMF picture;
        picture.Load(name + ".emf");
        const double height = span * m_box.height();
        // A part is as deep as it would be on a half-height outlet. Those inside the unit stand within the section.
        const double depth =
            m_box.height() / (name.contains("PF") ? 1.25 : 2) / std::max(picture.GetAspectRatio(), 1.0);
        const double near = LeavesUnit() ? m_outwards : -m_outwards - depth;
        m_outwards += depth;

        const double sign = m_flipped ? -1 : 1;
        const double edge = m_flipped ? m_box.left() : m_box.right();
        const double top = m_box.top() + from * m_box.height();
        picture.Draw(m_painter, edge + sign * near, top, edge + sign * (near + depth), top + height);
    }

    void AddOnTop(bool damper, bool joint)
    {
        const double width = (m_plug ? 0.5 : 0.34) * m_box.height();
        const double fromEnd = (m_plug ? 0.08 : 0.11) * m_box.height();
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
    QPainter& m_painter;
    QRectF m_box;
    bool m_flipped;
    bool m_plug;
    double m_outwards = 0;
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
