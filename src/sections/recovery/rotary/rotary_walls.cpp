// The walls of a wheel's section, and the two tiers in which a tall one is shipped.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper_walls.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

// The halves of an end wall that DividiPannelliSerrandaLaterale tells apart
constexpr int kExhaustHalf = 1;
constexpr int kOutdoorHalf = 3;

/// Builds part 0, the whole section or its lower tier, or part 1, the upper tier. A section cut across is shipped in
/// front parts, 0 and 1, and rear parts: 1 when it is not shipped in tiers, else 2 over 3.
class WheelWalls {
public:
    WheelWalls(CRecupRotativoSect& section, infoPannelliSezione& module)
        : m_section(section), m_offer(section.Offer()), m_module(module), m_tiers(section.IsShippedInTiers()),
          m_upper(m_tiers && (module.tipoModulo == 1 || module.tipoModulo == 2)),
          m_rear(section.IsRearPart(module.tipoModulo)), m_start(module.lunghezza), m_length(section.GetLength()),
          m_frame(2 * m_offer.GetProf()), m_omega(m_offer.GetOmega()), m_row(m_offer.GetAltOmega(kWholeUnit)),
          m_rowWidth(m_offer.GetBaseOmega(kWholeUnit))
    {
    }

    void Build();

private:
    bool HasLowerRow() const { return !m_upper; }
    bool HasUpperRow() const { return m_upper || !m_tiers; }
    double ClearWidth() const { return m_module.larghezza > 0 ? m_module.larghezza : m_rowWidth; }
    double ClearHeight() const { return (m_tiers ? m_module.altezza : m_section.GetHeight()) - m_frame; }
    infoPareteSezione& InspectionWall() { return m_module.pareti[wall::OfSide(m_offer.unit.latoispezione)]; }
    void DivideRows(wall::Index end) { m_module.pareti[end].AddOmega(infoOmega::Horizontal(0, m_row, ClearWidth())); }
    void Frame(CSerrandeSect& damper, wall::Index index, double offset);
    void FrameInRow(const CSerrandeSect& holder, bool upper);
    /// That row has sections at the inlet end.
    bool IsFed(bool upper) const
    {
        return !m_offer.unit.Verticale && !(upper ? m_offer.layout.topBefore : m_offer.layout.lowerBefore).IsEmpty();
    }

    void WidenForWheel();
    void TakeTier();
    void TakeRear();
    void BuildInletEnd();
    void BuildSideBySideEnd(bool outdoor, bool exhaust);
    void BuildFlat();
    void CloseExtraWidth();

    CRecupRotativoSect& m_section;
    COffer& m_offer;
    infoPannelliSezione& m_module;
    const bool m_tiers;
    const bool m_upper;
    const bool m_rear; ///< Behind where the section is cut across: its inlet end stands against the front part.
    const double m_start;
    const double m_length;
    const int m_frame;
    const int m_omega;
    const int m_row; ///< The clear height of the lower row.
    const int m_rowWidth;
};

void WheelWalls::Build()
{
    // The rear upper part, and a stacked unit's further upper parts, stand on a part of the same section.
    m_module.continuaSotto = m_module.tipoModulo == 2 || (m_offer.unit.Verticale && m_module.tipoModulo == 1);
    WidenForWheel();
    if (m_tiers)
        TakeTier();
    else if (!m_rear && !m_offer.unit.Verticale && m_section.HasInspectionDoor(false))
        InspectionWall().AddOmega(infoOmega::Horizontal(m_start, m_row, m_length));

    if (m_rear)
        TakeRear();
    else if (m_offer.IsStacked())
        BuildInletEnd();
    else if (m_section.IsRuotaOrizzontale() && !m_offer.IsMonoblock() && HasUpperRow())
        BuildFlat();
    if (!m_offer.unit.FIANCO && m_module.larghezza > m_rowWidth)
        CloseExtraWidth();
}

void WheelWalls::WidenForWheel()
{
    m_offer.build.keptWidth.recovery = m_rowWidth;
    if (m_offer.unit.FIANCO || m_section.m_latoSelRot <= m_offer.GetBase(kWholeUnit))
        return;
    // What stands out on either side is closed with a profile and a panel.
    m_module.larghezza = m_offer.build.keptWidth.recovery = std::max(
        m_section.m_latoSelRot + GetConfigValue("DIFFRECROT"), m_rowWidth + 2 * (m_offer.build.PANNMINIMO + m_omega));
}

void WheelWalls::TakeTier()
{
    const double split = m_section.GetSplitHeight();
    const double upper = split > 0 ? split : m_section.GetHeight() - m_offer.GetAltEsterna(kWholeUnit);
    m_module.altezza = m_upper ? upper : m_section.GetHeight() - upper;
    m_module.superiore = m_upper;
    m_module.pareteAttiva[m_upper ? wall::Bottom : wall::Top] = false;
}

/// The rear tiers. The upper one has an outlet end where sections follow it on the upper row, which its panels leave
/// open in front of the row; the lower one leaves its end to the sections after it.
void WheelWalls::TakeRear()
{
    if (m_module.tipoModulo == 1)
        return;
    const bool upper = m_module.tipoModulo == 2;
    m_module.pareteAttiva[wall::Outlet] = upper && !m_offer.layout.topAfter.IsEmpty();
    if (upper && m_section.m_fianco) {
        m_module.larghezza = m_rowWidth;
        m_module.altezza = m_section.GetHeight();
    }
}

void WheelWalls::Frame(CSerrandeSect& damper, wall::Index index, double offset)
{
    if (damper.Exists())
        DividiPannelliSerranda(m_section, m_module, damper.Damper(), index, damper, offset);
}

/// Frames a row of dampers in the inlet end. Their stored places are those in a row of the unit, which lies in the
/// middle of a module that is widened for its wheel.
void WheelWalls::FrameInRow(const CSerrandeSect& holder, bool upper)
{
    if (!holder.Exists())
        return;
    const infoSerranda& damper = holder.Damper();
    const double floor = upper && !m_tiers ? m_row + m_omega : 0;
    const double ceiling = upper || m_tiers ? ClearHeight() : m_row;
    const double sill = std::clamp(damper.posY.front(), floor, std::max(floor, ceiling - damper.height));
    infoPareteSezione& end = m_module.pareti[wall::Inlet];

    double taken = 0;
    for (const double offset : damper.posX) {
        const double wanted = offset + (ClearWidth() - m_rowWidth) / 2;
        const double x = wanted - taken > m_omega ? wanted : taken;
        if (x > taken)
            end.AddOmega(infoOmega::Vertical(x - m_omega, floor, ceiling - floor));
        taken = x + damper.width + m_omega;
        if (taken < ClearWidth())
            end.AddOmega(infoOmega::Vertical(x + damper.width, floor, ceiling - floor));
        for (const double y : {sill - m_omega, sill + damper.height})
            if (y > floor && y + m_omega < ceiling)
                end.AddOmega(infoOmega::Horizontal(x, y, damper.width));
    }
}

/// The inlet end is closed for each row that has no sections ahead of the wheel: in a stacked unit, for both.
void WheelWalls::BuildInletEnd()
{
    const bool lowerEnds = HasLowerRow() && !IsFed(false);
    const bool upperEnds = HasUpperRow() && !IsFed(true);
    if (!lowerEnds && !upperEnds)
        return;
    m_module.pareteAttiva[wall::Inlet] = true;
    if (m_offer.unit.FIANCO)
        return BuildSideBySideEnd(lowerEnds, upperEnds);
    // The rows meet at this end, so their divider runs across it whatever the width of the dampers above it.
    if (!m_tiers)
        DivideRows(wall::Inlet);
    if (lowerEnds)
        FrameInRow(m_section.ThirdDamper(), false);
    if (upperEnds)
        FrameInRow(m_section.FirstDamper(), true);
}

void WheelWalls::BuildSideBySideEnd(bool outdoor, bool exhaust)
{
    const int middle = (m_offer.GetBaseEsternaTot() - m_frame - m_omega) / 2;
    m_module.pareti[wall::Inlet].AddOmega(infoOmega::Vertical(middle, 0, m_row));
    for (const auto& [damper, half, ends] : {std::tuple{&m_section.ThirdDamper(), kOutdoorHalf, outdoor},
                                             {&m_section.FirstDamper(), kExhaustHalf, exhaust}})
        if (ends && damper->Exists())
            DividiPannelliSerrandaLaterale(m_section, m_module, half, damper->Damper(), 0, *damper);
}

/// Above the row: the wheel behind a panel as long as the section, then the two airs side by side under their dampers.
void WheelWalls::BuildFlat()
{
    m_module.pareteAttiva[wall::Inlet] = m_module.pareteAttiva[wall::Outlet] = true;
    const double floor = m_upper ? 0 : m_row + m_omega;
    if (!m_upper) {
        DivideRows(wall::Inlet);
        DivideRows(wall::Outlet);
        InspectionWall().AddOmega(infoOmega::Horizontal(m_start, m_row, m_length));
    }

    const double seat = m_section.GetVariable("POSYREC") + m_frame - m_omega;
    SectionDoor& door = m_section.Door();
    door.width = m_length;
    door.height = m_section.WheelThickness() + 2 * seat;
    const double above = floor + door.height + m_omega;
    const double middle = (m_length - m_omega) / 2;
    if (ClearHeight() > above) {
        InspectionWall().AddOmega(infoOmega::Horizontal(m_start, floor + door.height, m_length));
        InspectionWall().AddOmega(infoOmega::Vertical(m_start + middle, above, ClearHeight() - above));
        if (m_section.HasInnerFilter())
            m_section.m_portaRuota = {middle, ClearHeight() - above};
    }

    for (CSerrandeSect* damper : {&m_section.FirstDamper(), &m_section.ThirdDamper()})
        Frame(*damper, wall::Top, m_section.RoofOpeningAt(*damper));
}

void WheelWalls::CloseExtraWidth()
{
    const double beside = (m_module.larghezza - m_rowWidth) / 2;
    const auto addPosts = [&](wall::Index end, double floor, double ceiling) {
        for (const double x : {beside - m_omega, beside + m_rowWidth})
            m_module.pareti[end].AddOmega(infoOmega::Vertical(x, floor, ceiling - floor));
    };
    m_module.pareteAttiva[wall::Inlet] = m_module.pareteAttiva[wall::Outlet] = true;
    if (!m_tiers) {
        DivideRows(wall::Inlet);
        DivideRows(wall::Outlet);
    }
    for (const bool upper : {false, true}) {
        if (upper ? !HasUpperRow() : !HasLowerRow())
            continue;
        const double floor = upper && !m_tiers ? m_row + m_omega : 0;
        const double ceiling = upper || m_tiers ? ClearHeight() : m_row;
        addPosts(wall::Outlet, floor, ceiling);
        // The inlet end of a row that nothing feeds is closed whole: no opening there needs the row's edges framed.
        if (m_rear || IsFed(upper))
            addPosts(wall::Inlet, floor, ceiling);
    }
}

} // namespace

double CRecupRotativoSect::RoofOpeningAt(const CSerrandeSect& damper)
{
    const infoSerranda &record = damper.Damper(), &exhaust = FirstDamper().Damper();
    if (record.posY.empty())
        return 0; // never laid out
    if (&damper != &ThirdDamper())
        return record.posY.front();
    return (exhaust.dimY.empty() ? 0 : exhaust.dimY.front()) + record.posY.front() + Offer().GetOmega();
}

bool CRecupRotativoSect::IsShippedInTiers()
{
    const COffer& offer = Offer();
    if (offer.unit.Verticale || IsRuotaOrizzontale())
        return GetMonoblocco() == Monoblocco::Split;
    return !offer.IsMonoblock() && GetHeight() > offer.build.ALTMONOBLOCCO;
}

bool CRecupRotativoSect::IsLongerThanModule()
{
    const COffer& offer = Offer();
    return !offer.unit.Verticale && !offer.IsMonoblock() && GetLength() > GetMaxLenModulo();
}

bool CRecupRotativoSect::IsCutAcross()
{
    return !IsRuotaOrizzontale() && IsLongerThanModule() && RearLength() > 0;
}

bool CRecupRotativoSect::IsRearPart(int part)
{
    return IsCutAcross() && (part >= 2 || (part == 1 && !IsShippedInTiers()));
}

double CRecupRotativoSect::RearLength()
{
    return GetLength() - GetWallLength() - 2 * Offer().GetProf();
}

void CRecupRotativoSect::BuildWalls(infoPannelliSezione& module)
{
    const int part = module.tipoModulo;
    const bool tiers = IsInitialized() && IsShippedInTiers();
    const bool cut = IsInitialized() && IsCutAcross();
    // A wheel longer than a module is shipped in two parts, neither with a floor panel of its own: a flat one in two
    // tiers, an upright one in two along the unit. A wheel whose walls run its whole length cannot be cut across.
    const bool halves = IsInitialized() && IsLongerThanModule() && GetHeight() <= Offer().build.ALTMONOBLOCCO &&
                        (IsRuotaOrizzontale() || cut);
    module.inUso = part == 0 || (part == 1 && (tiers || halves)) || (part >= 2 && cut && tiers);
    if (!module.inUso || !IsInitialized())
        return;
    if (part == 0) {
        Layout().start = module.lunghezza;
        m_portaRuota = {};
        Door().width = Door().height = 0;
    }
    WheelWalls(*this, module).Build();
    if (halves)
        module.pareteAttiva[wall::Bottom] = false;
    if (part == 0) {
        CBaseSect::BuildWalls(module);
        // Cut across, the front runs as far as the walls, so that the parts behind it end where the section does.
        if (halves || cut)
            module.lunghezza = GetWallLength() - (cut ? 0 : Offer().GetProf());
        return;
    }
    if (halves && !tiers) {
        // The split height of a section no taller than a module is 0: the part takes the section's height.
        module.altezza = GetSplitHeight();
        module.superiore = false;
    }
    module.lunghezza = IsRearPart(part) ? RearLength() : GetWallLength();
}
