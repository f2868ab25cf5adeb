/*
 * Builds the modules of a one-block unit in a single walk over its sections. Each section adds its
 * wall profiles, drawing objects, weight and panel area to one shared record, at a start taken
 * from two running row lengths. Closing the record sets its sizes, adds the profiles between the
 * rows, sorts the walls and stores a copy; a cut does this midway and starts the record afresh.
 * The module list must be empty beforehand, because closing tells the first module from a later
 * one by it.
 */
#include "model/casing/modules.h"

#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/casing/side_guard.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>
#include <optional>
#include <span>

namespace casing {
namespace {

/// Puts both rows of a unit into one frame. Sections build as if they stood on the floor; what those of the second row
/// build is then moved to where that row is.
class MonoblockSplit : SplitRules {
public:
    using SplitRules::SplitRules;
    bool Run();

private:
    // In a vertical unit the sections before the return count as second row even when they are not
    // marked as on top.
    bool IsUpper(const CBaseSect& section) const { return section.IsOnTop() || (vertical && IsBeforeReturn(section)); }
    bool IsTooBig() const;
    double StartOf(CBaseSect& section);
    void Build(CBaseSect& section);
    void BuildInSecondRow(CBaseSect& section);
    void Cut();
    void Finish();
    void SeparateRows();

    bool m_cut = false;
    infoPannelliSezione m_record;
    double m_start = 0;
    // Both start again from 0 after a cut, so positions are relative to the module.
    double m_lower = 0; ///< lengths of the two rows so far
    double m_upper = 0;
    double m_sectionArea = 0;
    std::optional<Stretch> m_recovery; ///< where a heat recovery lies in the module
};

// The double width of a side-by-side unit counts only between two limits: with 2300 and 6000, rows
// of 1200 give 2400 and ask for a cut.
bool MonoblockSplit::IsTooBig() const
{
    const double longest = GetConfigValue("MAXLENMODULO2");
    const double bothRows = 2 * offer.GetBaseEsterna(kWholeUnit);
    return offer.CalcolaLunghezzaMacchina() > longest || offer.unit.AltezzaMacchina > GetConfigValue("ALTMONOBLOCCO") ||
           (sideBySide && bothRows > GetConfigValue("ALTMONOBLOCCO2") && bothRows < longest);
}

bool MonoblockSplit::Run()
{
    const std::vector<CBaseSect*> sections = offer.Sections();
    if (std::ranges::any_of(sections, [](CBaseSect* section) { return section->GetLength() < 0; }))
        return false;

    // The cut is ahead of the return section, or behind it when the unit begins there.
    m_cut = returnSection && IsTooBig();
    bool cutPending = false;
    for (CBaseSect* section : sections) {
        section->Layout().placed = true;
        if (IsJunction(section))
            continue;
        cutPending = cutPending || (m_cut && section == returnSection);
        // The cut waits until the module has some length, so a unit that begins with its return
        // section is cut behind it. A section without length never triggers the cut and stays in
        // the module before it.
        if (cutPending && std::max(m_lower, m_upper) > 0 && section->GetLength() > 0) {
            Cut();
            cutPending = false;
        }
        Build(*section);
    }
    Finish();
    offer.CalcolaLunghezzaMacchina();
    return true;
}

double MonoblockSplit::StartOf(CBaseSect& section)
{
    // The return section spans both rows, so it starts where the longer one ends: rows of 3000 and
    // 2400 both continue from 3000.
    if (&section == returnSection && !vertical)
        m_lower = m_upper = std::max(m_lower, m_upper);
    if (!IsUpper(section))
        return m_lower;
    if (!vertical || m_cut)
        return m_upper;
    // The upper row of a vertical unit runs back towards the return section, which stands at the start.
    const double rowEnd = returnSection->GetLength() + offer.CalcolaLunghezzaLinea(UnitRowLevel::Upper);
    // With a return section of 1000 and an upper line of 3000 the row ends at 4000. A first
    // section of 800 then starts at 3200, and a next one of 2200 at 1000, right behind the return
    // section.
    return rowEnd - m_upper - section.GetLength();
}

void MonoblockSplit::Build(CBaseSect& section)
{
    const OuterSideGuard inspection(offer.unit.latoispezione, section);
    const OuterSideGuard connections(offer.unit.latoattacchi, section);
    // While sections are being built, the record's length holds the start of the current one;
    // `Finish` puts the real length there.
    const double start = m_record.lunghezza = StartOf(section);
    m_record.sezioni.push_back(&section);
    if (IsUpper(section)) {
        BuildInSecondRow(section);
    } else {
        section.BuildWalls(m_record);
        section.AddOmegaProfile(m_record);
    }
    section.OnModuleBuilt(m_record, m_record.tipoModulo);

    const double length = section.GetLength();
    (IsUpper(section) ? m_upper : m_lower) += length;
    if (&section == returnSection) {
        // A return section in the first row takes up the second as well, so later sections of
        // either row start behind it.
        m_upper += length;
        m_record.conRipresa = true;
        if (IsHeatRecovery(section.GetSectType()))
            m_recovery = Stretch{start, start + length};
    }
    m_record.peso += section.GetWeight();
    m_sectionArea += section.GetPanelArea();
}

void MonoblockSplit::BuildInSecondRow(CBaseSect& section)
{
    // Set aside, or the new profiles would be merged with those that stand at the same place in the first row.
    std::array<CSortingArray, wall::Count> built;
    for (int index = 0; index < wall::Count; ++index)
        built[index].swap(m_record.pareti[index]);
    // Only what is appended after these counts gets shifted further down; entries of earlier
    // sections keep their place.
    const size_t objects = m_record.oggettiCad.size();
    const size_t blocks = m_record.disegno.size();

    section.BuildWalls(m_record);
    section.AddOmegaProfile(m_record);

    const double gap = offer.unit.EXTRAYRIPRESA;
    // For stacked rows, a gap of 100, a height of 1500 and a profile of 50 give a shift of 1650.
    const double shift = sideBySide ? offer.GetBaseOmega(kWholeUnit) + offer.GetProf()
                                    : gap + offer.GetAltOmega(kWholeUnit) + offer.GetOmega();
    for (int index = 0; index < wall::Count; ++index) {
        const bool end = IsOneOf(index, wall::Inlet, wall::Outlet);
        const bool level = IsOneOf(index, wall::Top, wall::Bottom);
        // The swap brings the first row's profiles back to the wall and leaves the new ones in
        // `built`, to be merged once they are shifted.
        built[index].swap(m_record.pareti[index]);
        for (infoOmega profile : built[index]) {
            // Side by side, the end walls shift along x, top and bottom along y, and the side
            // walls not at all. Stacked, the ends and sides shift along y, while top and bottom
            // stay.
            if (sideBySide && end)
                profile.posx += shift;
            else if (level == sideBySide)
                profile.posy += shift;
            m_record.pareti[index].AddOmega(profile);
        }
    }

    const auto showsShift = [this](int view) { return (view >= cad_view::Plan) == sideBySide; };
    for (infoOggettiCad& object : std::span(m_record.oggettiCad).subspan(objects)) {
        if (showsShift(object.vista)) {
            object.y1 += shift;
            object.y2 += shift;
        }
    }
    for (infoDwg& block : std::span(m_record.disegno).subspan(blocks))
        if (showsShift(block.posizione))
            block.y += sideBySide ? shift : shift - gap / 2;
}

void MonoblockSplit::Cut()
{
    m_record.pareteAttiva[wall::Outlet] = false;
    Finish();
    // This needs the length that `Finish` has just set, so it must come before the reset. A module
    // of 3000 with a frame of 50 puts the next at 3050.
    m_start += m_record.lunghezza + frame;
    m_record.Reset();
    m_lower = m_upper = m_sectionArea = 0;
    m_recovery.reset();
}

void MonoblockSplit::Finish()
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (!modules.empty() && hasUpperLine)
        m_record.pareteAttiva[wall::Inlet] = false;

    // The block has the sizes of the whole unit, whatever a section has asked for its own part.
    const double width = offer.GetBaseOmega(kWholeUnit);
    // Zero lets the height of the whole unit, passed to `ChiudiModulo`, apply. A width that is
    // already larger is kept.
    m_record.altezza = 0;
    m_record.larghezza = std::max(m_record.larghezza, sideBySide ? 2 * width + frame : width);
    m_record.lunghezza = std::max(m_lower, m_upper);
    m_record.posX = m_start;
    m_record.superiore = false;
    ChiudiModulo(offer, m_record, {.height = double(offer.CalcolaAltezzaMacchina()), .sectionArea = m_sectionArea});
    if (hasUpperLine || (vertical && ReturnIs(SectionType::ThreeWayMixingBox)))
        SeparateRows();
    // Sorting follows the last added profile, and the list receives a copy, so later changes to
    // the record would not reach it.
    SortWalls(m_record);
    modules.push_back(m_record);
}

void MonoblockSplit::SeparateRows()
{
    const double width = offer.GetBaseOmega(kWholeUnit);
    const double height = offer.GetAltOmega(kWholeUnit);
    for (const wall::Index end : {wall::Inlet, wall::Outlet})
        m_record.pareti[end].AddOmega(sideBySide ? infoOmega::Vertical(width, 0, height)
                                                 : infoOmega::Horizontal(0, height, width));

    // Stretches of no or negative length are dropped.
    const auto addAlong = [&](wall::Index index, double from, double to) {
        if (to > from)
            m_record.pareti[index].AddOmega(infoOmega::Horizontal(from, sideBySide ? width : height, to - from));
    };
    const double length = m_record.lunghezza;
    if (sideBySide) {
        addAlong(wall::Top, 0, length);
        addAlong(wall::Bottom, 0, length);
        return;
    }

    const wall::Index inspection = wall::OfSide(offer.unit.latoispezione);
    addAlong(wall::OppositeSide(offer.unit.latoispezione), 0, length);
    if (!m_recovery || offer.build.TIPODIVISIONEMONOBLOCCO > 0) {
        addAlong(inspection, 0, length);
        return;
    }

    // The exchanger is drawn out through one opening of full height, between two posts.
    const double omega = offer.GetOmega();
    const double wallHeight = m_record.altezza - frame;
    // With an exchanger from 2000 to 3200, a profile of 50 and a module of 5000, the line runs
    // from 0 to 1950 and from 3250 to 5000, with posts at 1950 and 3200. An exchanger at the
    // module's very start or end gets no post there.
    if (m_recovery->from > omega) {
        addAlong(inspection, 0, m_recovery->from - omega);
        m_record.pareti[inspection].AddOmega(infoOmega::Vertical(m_recovery->from - omega, 0, wallHeight));
    }
    if (m_recovery->to + omega < length) {
        m_record.pareti[inspection].AddOmega(infoOmega::Vertical(m_recovery->to, 0, wallHeight));
        addAlong(inspection, m_recovery->to + omega, length);
    }
}

} // namespace

bool CalcolaProfiliMonoblocco(COffer& offer)
{
    return BeginSplit(offer) && MonoblockSplit(offer).Run();
}

} // namespace casing
