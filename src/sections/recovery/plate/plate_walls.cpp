// The walls of a plate exchanger, and the parts in which it is shipped.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/casing/modules.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/damper_walls.h"
#include "model/sections/section_layout.h"
#include "sections/filters/recovery_cell_drawing.h"

#include <algorithm>
#include <array>

namespace {

// The halves of an end wall that DividiPannelliSerrandaLaterale tells apart
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 3;

/// Builds one of the four parts in which the section may be shipped. Parts 0 and 1 are its two tiers; 2 and 3 are the
/// upper and the lower rear part of a section that is also cut across.
class PlateWalls {
public:
    PlateWalls(CRecupStaticoSect& section, infoPannelliSezione& module);

    bool HoldsSection() const;
    /// Whether this part's walls frame the opening of that outer damper.
    bool Frames(const CSerrandeSect& damper) const;
    void Build();
    /// In a unit that is one block the section only frames the dampers in the roof.
    void BuildInBlock();
    /// Gives the part its own sizes. This comes last, because the walls are measured from where the section starts.
    void SetSizes();

private:
    bool IsRear() const { return m_part >= 2 || (m_part == 1 && !m_tiers); }
    bool IsUpper() const;
    /// This part has the upper half of the pack, and with it the outdoor air and the filter.
    bool HasUpperHalf() const { return !m_tiers || IsUpper(); }
    double UpperHeight() const;
    double ClearWidth() const { return m_module.larghezza > 0 ? m_module.larghezza : m_offer.GetBaseOmega(kWholeUnit); }
    double ClearHeight() const;
    /// Where the upper row begins: over the profile between the rows, or over a frame profile where the unit's frame
    /// has no omegas between its panels.
    double UpperRowFloor() const { return m_row + (m_omega > 0 ? m_omega : m_frame / 2.0); }
    bool IsTooLongForPanels() const { return m_sideBySide && m_length > m_offer.build.maxPanelHeight; }
    /// The two walls that face the corners of the pack.
    std::array<wall::Index, 2> PackWalls() const;

    void WidenForPacks();
    void ChooseWalls();
    void DivideRows();
    void DivideAtPack();
    void FrameDampers();
    void FrameInEnd(CSerrandeSect& damper, int side, double level);
    void FrameInRoof(CSerrandeSect& damper);
    void FrameFilterDoor();
    void CloseExtraWidth();

    CRecupStaticoSect& m_section;
    COffer& m_offer;
    infoPannelliSezione& m_module;
    const int m_part;
    const bool m_vertical;
    const bool m_sideBySide;
    const bool m_tiers;
    const double m_start;
    const double m_length;
    const double m_height;
    const int m_frame;
    const int m_omega;
    const double m_row; ///< Where the profile between the two rows lies, shifted by the production office: what stands
                        ///< on it, the first damper and the filter's door, moves with it.
    bool m_cut = false;
    bool m_endsDivided = false;
};

PlateWalls::PlateWalls(CRecupStaticoSect& section, infoPannelliSezione& module)
    : m_section(section), m_offer(section.Offer()), m_module(module), m_part(module.tipoModulo),
      m_vertical(m_offer.unit.Verticale), m_sideBySide(m_offer.unit.FIANCO), m_tiers(section.IsShippedInTiers()),
      m_start(module.lunghezza), m_length(section.GetLength()), m_height(section.GetHeight()),
      m_frame(2 * m_offer.GetProf()), m_omega(m_offer.GetOmega()),
      m_row(WholePart(section.GetAltOmegaRec()) + section.GetDeltaYEsecutivo())
{
    m_cut = m_length > section.GetMaxLenModulo() && m_offer.GetBaseEsterna(kWholeUnit) > section.GetMaxProfMacchina() &&
            section.GetWallLength() + m_frame < m_length;
}

bool PlateWalls::HoldsSection() const
{
    return m_part == 0 || (m_part == 1 ? m_tiers || m_cut : m_tiers && m_cut);
}

bool PlateWalls::IsUpper() const
{
    // A vertical unit is entered in its upper row, so a factory that always divides there ships that tier first.
    const int upperFront = m_vertical && m_offer.GetTipoDivisioneRec() != 0 ? 0 : 1;
    return m_tiers && IsOneOf(m_part, upperFront, 2);
}

double PlateWalls::UpperHeight() const
{
    const double split = m_section.GetSplitHeight();
    return split > 0 ? split : m_height - m_offer.GetAltEsterna(kWholeUnit);
}

double PlateWalls::ClearHeight() const
{
    if (!m_tiers || m_sideBySide)
        return m_height - m_frame;
    return (IsUpper() ? UpperHeight() : m_height - UpperHeight()) - m_frame;
}

std::array<wall::Index, 2> PlateWalls::PackWalls() const
{
    return m_sideBySide ? std::array{wall::Top, wall::Bottom} : std::array{wall::SideB, wall::SideD};
}

void PlateWalls::Build()
{
    WidenForPacks();
    ChooseWalls();
    // The dampers are framed within the part's own height.
    if (m_tiers || m_vertical)
        m_module.altezza = ClearHeight() + m_frame;
    if (!m_tiers)
        DivideRows();
    if (IsTooLongForPanels() && !IsRear())
        DivideAtPack();
    FrameDampers();
    if (HasUpperHalf() && !IsRear() && m_section.HasInnerFilter() && !m_section.m_filtroObliquo)
        FrameFilterDoor();
    if (!m_sideBySide && m_module.larghezza > m_offer.GetBaseOmega(kWholeUnit))
        CloseExtraWidth();
}

void PlateWalls::WidenForPacks()
{
    const double clear = m_offer.GetBaseOmega(kWholeUnit);
    const double packs = m_section.m_risultato.packSide * m_section.m_risultato.exchangerCount;
    m_offer.build.keptWidth.recovery = clear;
    if (m_sideBySide && m_tiers) {
        // Each tier is one line, as wide as that line's clear width: the unit's total less the other line and four
        // profiles, and open towards the other line.
        m_module.larghezza = IsUpper() ? m_offer.GetBaseOmega(kReturnSide) : clear;
    } else if (!m_sideBySide && packs > m_offer.GetBase(kWholeUnit)) {
        // What stands out on either side is closed with a profile and a panel.
        m_module.larghezza = m_offer.build.keptWidth.recovery =
            std::max(packs + GetConfigValue("DIFFRECSTAT"), clear + 2 * (m_offer.build.PANNMINIMO + m_omega));
    }
}

void PlateWalls::ChooseWalls()
{
    const UnitLayout& layout = m_offer.layout;
    auto& present = m_module.pareteAttiva;
    if (!IsRear())
        present[wall::Inlet] =
            m_vertical || layout.topBefore.IsEmpty() || (m_sideBySide && layout.lowerBefore.IsEmpty());
    if (IsRear() || !m_cut)
        present[wall::Outlet] = !m_vertical && layout.topAfter.IsEmpty();

    if (m_tiers && m_sideBySide)
        present[IsUpper() ? wall::SideB : wall::SideD] = false;
    else if (m_tiers)
        present[IsUpper() ? wall::Bottom : wall::Top] = false;
}

void PlateWalls::DivideRows()
{
    const int division = m_offer.GetTipoDivisioneRec();
    const double length =
        IsRear() ? m_length - m_section.GetWallLength() - m_frame : (m_cut ? m_section.GetWallLength() : m_length);
    if (division == 0) {
        for (const wall::Index index : PackWalls())
            m_module.pareti[index].AddOmega(infoOmega::Horizontal(IsRear() ? 0 : m_start, m_row, length));
    }
    m_endsDivided = !m_sideBySide;
    for (const wall::Index end : {wall::Inlet, wall::Outlet})
        m_module.pareti[end].AddOmega(m_sideBySide ? infoOmega::Vertical(m_row, 0, ClearHeight())
                                                   : infoOmega::Horizontal(0, m_row, ClearWidth()));
}

void PlateWalls::DivideAtPack()
{
    const double x = m_section.GetPosXPiastre(&m_module) + m_section.GetDeltaXEsecutivo();
    for (const wall::Index index : PackWalls()) {
        infoPareteSezione& target = m_module.pareti[index];
        target.AddOmega(infoOmega::Vertical(x, 0, m_tiers ? ClearWidth() : m_row));
        if (!m_tiers)
            target.AddOmega(infoOmega::Vertical(x, m_row + m_omega, m_section.GetBaseOmega() - m_row - m_omega));
    }
    if (m_tiers)
        m_module.pareti[IsUpper() ? wall::SideD : wall::SideB].AddOmega(infoOmega::Vertical(x, 0, ClearHeight()));
}

void PlateWalls::FrameDampers()
{
    for (CSerrandeSect* damper : m_section.m_serrande.Outer()) {
        if (!Frames(*damper))
            continue;
        const bool first = damper == &m_section.FirstDamper();
        const bool inLowerRow = !first && (m_vertical || (m_sideBySide && m_offer.layout.onTop));
        if (damper->PositionValue() == val::RecoveryDamperOnTop)
            FrameInRoof(*damper);
        else if (damper->PositionValue() == val::RecoveryDamperOnEnd && m_vertical)
            FrameInEnd(*damper, first ? kSecondSide : kFirstSide, first && !m_tiers ? UpperRowFloor() : 0);
        else if (damper->PositionValue() == val::RecoveryDamperOnEnd)
            FrameInEnd(*damper, first || inLowerRow ? kFirstSide : kSecondSide, 0);
    }
}

bool PlateWalls::Frames(const CSerrandeSect& damper) const
{
    if (!m_section.HasOpeningFor(damper))
        return false;
    const bool first = &damper == &m_section.FirstDamper();
    const bool inLowerRow = !first && (m_vertical || (m_sideBySide && m_offer.layout.onTop));
    const bool atRear = m_cut && !first && !inLowerRow;
    return IsRear() == atRear && !(m_tiers && IsUpper() == inLowerRow);
}

void PlateWalls::FrameInEnd(CSerrandeSect& damper, int side, double level)
{
    // It was placed on a face of the unit's width, which is the middle of a widened module.
    const double margin = casing::WideningMargin(m_offer, m_module);
    infoSerranda piece = damper.Damper();
    for (const double x : m_section.OffsetsOf(damper)) {
        piece.posX = {margin + x};
        DividiPannelliSerrandaLaterale(m_section, m_module, side, piece, WholePart(level), damper);
    }
}

/// The first damper lies at the start of the roof and the third at its end.
void PlateWalls::FrameInRoof(CSerrandeSect& damper)
{
    const double roof = IsRear() ? m_length - m_section.GetWallLength() - m_frame : m_length;
    const double offset = &damper == &m_section.FirstDamper() ? 0 : roof - damper.Damper().height - m_omega;
    DividiPannelliSerrandaSuperiore(m_section, m_module, m_section, damper.Damper(), WholePart(offset), damper, false);
}

/// An upright filter is drawn out through a removable panel at the start of the upper half. The panel is framed from
/// where the section starts in its part, and wherever it would be taller than a door may be it is closed above that
/// height, as a door is.
void PlateWalls::FrameFilterDoor()
{
    infoPareteSezione& side = m_module.pareti[m_sideBySide ? wall::SideD : wall::OfSide(m_offer.unit.latoispezione)];
    const double x = m_part == 0 ? m_start : 0;
    const double width = GetConfigValue("LENTAPPO");
    const double sill = m_tiers || m_sideBySide ? 0 : UpperRowFloor();
    side.AddOmega(infoOmega::Vertical(x + width, sill, ClearHeight() - sill));
    if (ClearHeight() - sill > m_section.GetMaxDoorHeight())
        side.AddOmega(infoOmega::Horizontal(x, sill + m_section.GetAltezzaIspezione(), width));
}

void PlateWalls::CloseExtraWidth()
{
    const double clear = m_offer.GetBaseOmega(kWholeUnit);
    const double margin = (m_module.larghezza - clear) / 2;
    for (const wall::Index end : {wall::Inlet, wall::Outlet}) {
        if (m_cut && IsRear() == (end == wall::Inlet))
            continue;
        m_module.pareteAttiva[end] = true;
        if (m_vertical && end == wall::Inlet)
            continue;
        for (const double x : {margin - m_omega, margin + clear}) {
            m_module.pareti[end].AddOmega(infoOmega::Vertical(x, 0, m_endsDivided ? m_row : ClearHeight()));
            if (m_endsDivided)
                m_module.pareti[end].AddOmega(infoOmega::Vertical(x, m_row + m_omega, ClearHeight() - m_row - m_omega));
        }
    }
}

void PlateWalls::SetSizes()
{
    if (m_tiers)
        m_module.superiore = IsUpper();
    const double front = m_cut ? m_section.GetWallLength() : m_length;
    if (IsRear())
        m_module.lunghezza = m_length - front - m_frame;
    else if (m_part == 1 || m_cut)
        m_module.lunghezza = front;
}

void PlateWalls::BuildInBlock()
{
    for (CSerrandeSect* damper : m_section.m_serrande.Outer()) {
        if (damper->Exists() && damper->PositionValue() == val::RecoveryDamperOnTop)
            FrameInRoof(*damper);
    }
}

} // namespace

bool CRecupStaticoSect::FramesDamperIn(const CSerrandeSect& damper, const infoPannelliSezione& module)
{
    infoPannelliSezione part = module; // the walls' rule reads the part's own record and changes none of it
    return PlateWalls(*this, part).Frames(damper);
}

bool CRecupStaticoSect::IsShippedInTiers()
{
    const COffer& offer = Offer();
    if (offer.IsMonoblock())
        return false;
    if (offer.unit.Verticale)
        return GetHeight() > offer.build.ALTMONOBLOCCO || offer.GetTipoDivisioneRec() == 1;
    return GetMonoblocco() == Monoblocco::Split;
}

bool CRecupStaticoSect::HasOpeningFor(const CSerrandeSect& damper)
{
    const COffer& offer = Offer();
    if (damper.Exists() || offer.unit.Verticale)
        return true;
    if (&damper == &FirstDamper())
        return offer.layout.topBefore.IsEmpty();
    return (offer.unit.FIANCO ? offer.layout.lowerBefore : offer.layout.topAfter).IsEmpty();
}

std::vector<double> CRecupStaticoSect::OffsetsOf(const CSerrandeSect& damper) const
{
    const infoSerranda& record = damper.Damper();
    std::vector<double> offsets = record.posX;
    // On an end wall each piece is placed within its own share of the face.
    if (damper.PositionValue() == val::RecoveryDamperOnEnd) {
        for (size_t piece = 1; piece < offsets.size(); ++piece)
            offsets[piece] += piece * (record.dimX.front() + Offer().GetOmega());
    }
    return offsets;
}

void CRecupStaticoSect::BuildWalls(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    Layout().trayType = GetConfigInt("TIPOBACRECDWG");
    PlateWalls walls(*this, module);
    if (Offer().IsMonoblock()) {
        module.inUso = module.tipoModulo == 0;
        Layout().start = module.lunghezza;
        if (module.inUso)
            walls.BuildInBlock();
        return;
    }

    module.inUso = walls.HoldsSection();
    if (!module.inUso)
        return;
    walls.Build();
    if (module.tipoModulo == 0 && HasInnerFilter())
        recovery_cells::PlaceUprightPlateCells(*this);
    if (module.tipoModulo == 0)
        CBaseSect::BuildWalls(module);
    walls.SetSizes();
}
