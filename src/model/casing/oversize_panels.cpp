// Dividing the panels and roof sheets that are larger than the sheet they are cut from.

#include "model/casing/wall_panels.h"

#include "model/casing/casing_state.h"
#include "model/casing/casing_steps.h"
#include "model/casing/roof_sheets.h"
#include "model/offer/offer.h"

#include <algorithm>
#include <cmath>

namespace casing {
namespace {

constexpr double kSmallestRoofSheet = 30;
/// A piece may be too large in its turn. Two rounds settle any real wall.
constexpr int kMostRounds = 4;

struct Limits {
    double length;
    double height;
    double smallest;
    double divisionWidth;

    bool IsExceededBy(const svilPann& panel) const
    {
        const auto [shorter, longer] = std::minmax(panel.lucex, panel.lucey);
        return length > 0 && height > 0 && (shorter > std::min(length, height) || longer > std::max(length, height));
    }
};

Limits LimitsOf(const COffer& offer, const infoPannelliSezione& module, const infoPareteSezione& face)
{
    if (face.copertura)
        return {GetMaxLenLamieraCopertura(offer), GetMaxAltLamieraCopertura(offer), kSmallestRoofSheet, 0};
    // One height limit serves every panel. The first of the unit's standard-series options is a 0-9 choice, not a
    // size: read as a second limit for panels that exceed this one both ways, it would cut them into slivers.
    return {offer.build.maxPanelLength, offer.build.maxPanelHeight, offer.build.PANNMINIMO,
            module.larghezzaDivisione > -1 ? module.larghezzaDivisione : offer.GetOmega()};
}

/// Where to divide, in mm from the panel's edge.
using Cuts = std::vector<double>;

/// Chooses the divisions of one oversize panel, and adds them to its wall.
class PanelSplit {
public:
    PanelSplit(const COffer& offer, infoPannelliSezione& module, int wallIndex, const svilPann& panel)
        : m_offer(offer), m_module(module), m_wall(wallIndex), m_panel(panel),
          m_limits(LimitsOf(offer, module, module.pareti[wallIndex])), m_gap(m_limits.divisionWidth),
          m_piece(panel.lucey <= m_limits.height ? m_limits.length : m_limits.height)
    {
    }

    void Run(bool balanced)
    {
        if (m_wall < wall::Top) {
            const bool end = m_wall == wall::Inlet || m_wall == wall::Outlet;
            const Cuts along = !end       ? SideCuts()
                               : balanced ? BalancedPieces(m_panel.lucex, m_piece)
                                          : FullPieces(m_panel.lucex, m_piece);
            Divide(along, HeightCut());
        } else if (m_panel.lucex <= m_piece) {
            // Across, a piece may be as long as a panel: no wider than the piece width, it still fits turned.
            Divide({}, EqualPieces(m_panel.lucey, m_limits.length));
        } else if (balanced && m_panel.lucey >= m_limits.length) {
            Divide(Strips(), StripCuts());
        } else {
            Divide(EqualPieces(m_panel.lucex, m_piece), {});
        }
    }

private:
    /// The upright divisions run through; the level ones are fitted between them.
    void Divide(const Cuts& along, const Cuts& across)
    {
        const auto add = [&](infoOmega profile) {
            profile.soloDivisione = m_module.pareti[m_wall].copertura;
            AddDivisione(m_offer, m_module, m_wall, profile);
        };
        for (size_t index = 0; index <= along.size(); ++index) {
            const double from = index == 0 ? 0 : along[index - 1] + m_gap;
            const double to = index < along.size() ? along[index] : m_panel.lucex;
            if (index < along.size())
                add(infoOmega::Vertical(m_panel.posx + to, m_panel.posy, m_panel.lucey));
            for (const double y : across)
                add(infoOmega::Horizontal(m_panel.posx + from, m_panel.posy + y, to - from));
        }
    }

    Cuts Repeated(int count, double piece) const
    {
        Cuts cuts;
        for (int index = 0; index < count; ++index)
            cuts.push_back((index + 1) * piece + index * m_gap);
        return cuts;
    }

    /// The divisions' width counts: two full pieces and a division that fill the panel exactly need one cut, not two.
    int CutsNeeded(double size, double piece) const { return int(std::ceil((size + m_gap) / (piece + m_gap))) - 1; }
    Cuts FullPieces(double size, double piece) const { return Repeated(CutsNeeded(size, piece), piece); }

    Cuts EqualPieces(double size, double largest) const
    {
        const int count = CutsNeeded(size, largest);
        return Repeated(count, (size - count * m_gap) / (count + 1));
    }

    /// Full pieces; the last two are made equal when the remainder would be narrower than the smallest panel, or, on
    /// a side wall, no wider than it.
    Cuts BalancedPieces(double size, double piece, bool evenAtSmallest = false) const
    {
        Cuts cuts = FullPieces(size, piece);
        const double remainder = cuts.empty() ? 0 : size - cuts.back() - m_gap;
        if (!cuts.empty() && (remainder < m_limits.smallest || (evenAtSmallest && remainder == m_limits.smallest))) {
            const double from = cuts.back() - piece;
            cuts.back() = from + (size - from - m_gap) / 2;
        }
        return cuts;
    }

    Cuts SideCuts() const
    {
        const Cuts cuts = BalancedPieces(m_panel.lucex, m_piece, true);
        const std::optional<double> facing = cuts.size() == 1 ? CutFacingInspectionSide() : std::nullopt;
        return facing ? Cuts{*facing} : cuts;
    }

    /// A cut opposite a profile of the inspection side gives both sides the same panels.
    std::optional<double> CutFacingInspectionSide() const
    {
        const int reference = wall::OfSide(m_offer.unit.latoispezione);
        if (m_offer.unit.FIANCO || m_wall == reference)
            return {};
        for (const infoOmega& profile : m_module.pareti[reference]) {
            const double before = profile.posx - m_panel.posx;
            const double after = m_panel.lucex - before - m_gap;
            if (!profile.orizzontale && !profile.soloDivisione && profile.tipoProfilo < 2 &&
                std::min(before, after) > 0 && std::max(before, after) < m_piece)
                return before;
        }
        return {};
    }

    /// On an upright wall: one level division, at the same height all round where the panel allows it.
    Cuts HeightCut() const
    {
        if (m_panel.lucey <= m_limits.length)
            return {};
        const double allRound = m_limits.length - m_panel.posy;
        return {std::min(allRound >= m_limits.smallest ? allRound : m_limits.length,
                         m_panel.lucey - m_limits.smallest - m_gap)};
    }

    Cuts Strips() const
    {
        Cuts cuts = FullPieces(m_panel.lucex, m_limits.height);
        if (!cuts.empty())
            cuts.back() = std::min(cuts.back(), m_panel.lucex - m_limits.smallest - m_gap);
        return cuts;
    }

    Cuts StripCuts() const
    {
        const Cuts cuts = BalancedPieces(m_panel.lucey, m_limits.length);
        return cuts.size() == 1 ? Cuts{m_panel.lucey / 2} : cuts;
    }

    const COffer& m_offer;
    infoPannelliSezione& m_module;
    int m_wall;
    const svilPann& m_panel;
    Limits m_limits;
    double m_gap;
    double m_piece; ///< the widest piece that a panel of this height allows
};

/// True when the wall has gained a profile.
bool DivideWall(const COffer& offer, infoPannelliSezione& module, int wallIndex, bool balanced)
{
    if (!IsWallInScope(offer, wallIndex) || !IsWallActive(module, wallIndex))
        return false;
    const infoPareteSezione& face = module.pareti[wallIndex];
    const Limits limits = LimitsOf(offer, module, face);
    const size_t profiles = face.size();
    for (const svilPann& panel : face.pannelli)
        if (!panel.bEmpty && limits.IsExceededBy(panel))
            PanelSplit(offer, module, wallIndex, panel).Run(balanced);
    return face.size() > profiles;
}

bool DivideModule(COffer& offer, infoPannelliSezione& module, bool balanced)
{
    bool panelsDivided = false;
    bool roofDivided = false;
    for (int index = 0; index < std::ssize(module.pareti); ++index) {
        if (!DivideWall(offer, module, index, balanced))
            continue;
        const bool roof = module.pareti[index].copertura;
        (roof ? roofDivided : panelsDivided) = true;
        if (roof)
            SviluppaPannelli(offer, module, index);
    }
    if (panelsDivided) {
        DevelopModule(offer, module);
        CalcolaPorteVanoTecnico(offer);
    }
    if (roofDivided)
        ElaboraCoperturaLamiera(offer, RoofStep::LeaveOut);
    return panelsDivided || roofDivided;
}

} // namespace

void ControllaDimensionePannelli(COffer& offer, bool balanced)
{
    if (!offer.Casing().splitOversizePanels)
        return;
    for (const int index : ModulesInScope(offer)) {
        for (int round = 0; round < kMostRounds; ++round)
            if (!DivideModule(offer, offer.Casing().m_moduli[index], balanced))
                break;
    }
}

} // namespace casing
