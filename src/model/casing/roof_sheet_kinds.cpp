// The kinds of roof sheet. The numbers are those of the workshop's folding drawings, which the catalogue's roof parts
// refer to; most come in pairs, for a sheet that lies across the module (wide) or along it (narrow).

#include "model/casing/roof_sheets.h"

#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <algorithm>
#include <cmath>

namespace casing {
namespace {

/// Added to a kind when another module's roof continues at the end that the sheet reaches.
constexpr int kJoined = 100;

struct Kinds {
    int wide;
    int narrow;
};

// The values index the tables in FlapKind, whose fourth entry, where there is one, is the full
// width.
enum Across { Left, Right, Inside };

// Holds where one sheet lies in its module, with x along the module and y across it, and derives
// its kind from that. WithFlaps and WithoutFlaps are two separate numberings: the same number
// means different sheets in them.
class SheetRule {
public:
    SheetRule(const COffer& offer, const infoPannelliSezione& module, const QRectF& sheet)
        : m_offer(offer), m_module(module), m_sheet(sheet), m_first(SectionAt(module.primaSezione)),
          m_last(SectionAt(module.ultimaSezione)), m_atFront(sheet.left() <= 0),
          m_atBack(sheet.right() >= module.lunghezza - kSame), m_atLeft(sheet.top() <= 0),
          m_atRight(sheet.bottom() >= module.larghezza - kSame),
          m_frame(module.dimProfilo > 0 ? module.dimProfilo : offer.GetProf()),
          m_eaves(GetConfigValue("SPORGENZATETTO") + m_frame)
    {
    }

    RoofSheetKind WithFlaps() const
    {
        // A sheet that reaches beyond the module gets the default kind.
        if (m_sheet.right() > m_module.lunghezza + kSame || m_sheet.bottom() > m_module.larghezza + kSame)
            return {};
        const auto [front, back] = JoinedEnds();
        // With a frame of 40 and a configured overhang of 50, a free edge gets 90, a joined one
        // 40, and an edge that the sheet does not reach 0.
        const auto overhang = [this](bool reached, bool joined) { return !reached ? 0 : joined ? m_frame : m_eaves; };
        RoofSheetKind result{FlapKind(front, back),
                             {overhang(m_atFront, front), overhang(m_atBack, back), overhang(m_atLeft, false),
                              overhang(m_atRight, false)}};
        // A full-width sheet at one end laps over its neighbour; of those at the back, only a narrow one.
        if (m_atLeft && m_atRight && m_atFront && !m_atBack)
            result.overhangs[1] = m_frame;
        // Kind 7 is the narrow full-width sheet at the back, 107 the same one at a joined end.
        if (IsOneOf(result.kind, 7, 7 + kJoined))
            result.overhangs[0] = m_frame;
        return result;
    }

    int WithoutFlaps() const
    {
        // A missing section counts as the end of the unit.
        const bool first = !m_first || m_first->IsFirst();
        const bool last = !m_last || m_last->IsLast();
        const double longest = GetMaxLenLamieraCopertura(m_offer);
        // A module wider than the largest sheet height needs sheets laid across; the kinds below
        // are for sheets that span the width.
        if (GetMaxAltLamieraCopertura(m_offer) < m_module.larghezza)
            return m_atFront ? CrossSheetAtFront(first, last) : CrossSheetBehind(last);
        if (longest >= m_module.lunghezza)
            return SingleSheet(first, last);
        // With sheets of up to 3000 on a module of 5000, the sheet that ends at 5000 is 11 or 12,
        // and the one that ends at 3000 is 10 or 15.
        if (longest < m_sheet.right())
            return last ? 11 : 12;
        return first ? 10 : last || m_sheet.right() <= m_module.lunghezza ? 15 : 16;
    }

private:
    /// Equal shares of a length do not add up to it exactly.
    static constexpr double kSame = 1e-6;

    // Positions count from 1 and GetSection from 0; a position below 1 gives null.
    CBaseSect* SectionAt(int position) const { return position >= 1 ? m_offer.GetSection(position - 1) : nullptr; }
    bool BeginsWithRecovery() const { return m_first && IsHeatRecovery(m_first->GetSectType()); }

    // Tells for the front and then the back whether another roof continues there.
    std::pair<bool, bool> JoinedEnds() const
    {
        if (m_module.IsTechnicalCompartment()) {
            const CasingState& state = m_offer.Casing();
            // Compares addresses, so the rule must be given the module in the casing state and not
            // a copy. With 5 modules, 2 of them the compartment's, the one at index 3 has both
            // ends free and a later one both joined.
            const bool later = &m_module != state.Module(int(state.m_moduli.size()) - state.compartmentModules);
            return {later, later};
        }
        const UnitLayout& layout = m_offer.layout;
        const bool vertical = m_offer.unit.Verticale;
        if (BeginsWithRecovery() && layout.onTop)
            return {!layout.topBefore.IsEmpty(), !layout.topAfter.IsEmpty()};
        if (BeginsWithRecovery() && !vertical)
            return {false, false};

        // Without a first or last section that end counts as joined here.
        const bool openFront =
            m_first && (vertical ? m_first->GetPosition() == m_offer.unit.PosRipresa + 1 : m_first->IsFirst());
        const bool openBack = m_last && (m_last->IsLast() || (vertical && m_last->GetPosition() == 1));
        return {!openFront, !openBack};
    }

    int FlapKind(bool frontJoined, bool backJoined) const
    {
        // By the joined ends: neither, the front, the back, both.
        constexpr Kinds wholeRoof[] = {{1, 5}, {19, 20}, {21, 22}, {23, 24}};
        // Rows go by `Across`, columns by the joined ends.
        constexpr Kinds fullLength[][4] = {{{10, 15}, {27, 28}, {31, 32}, {35, 36}},
                                           {{9, 14}, {25, 26}, {29, 30}, {33, 34}},
                                           {{11, 16}, {37, 38}, {39, 40}, {41, 42}}};
        // By `Across`, then for a sheet of the full width.
        constexpr Kinds atFront[] = {{44, 52}, {43, 53}, {47, 56}, {2, 6}};
        constexpr Kinds atBack[] = {{46, 54}, {45, 55}, {48, 57}, {3, 7}};
        constexpr Kinds between[] = {{12, 18}, {13, 17}, {49, 58}, {4, 8}};

        const auto pick = [this](Kinds kinds) {
            // A square sheet counts as wide.
            return m_sheet.height() >= m_sheet.width() ? kinds.wide : kinds.narrow;
        };
        const bool fullWidth = m_atLeft && m_atRight;
        const int across = fullWidth ? Inside + 1 : m_atLeft ? Left : m_atRight ? Right : Inside;
        if (m_atFront && m_atBack) {
            // Gives 0 to 3 in the order of the tables: a left sheet of full length, joined at the
            // back only and wider across than along, is 31.
            const int joined = frontJoined + 2 * backJoined;
            return pick(fullWidth ? wholeRoof[joined] : fullLength[across][joined]);
        }
        if (m_atFront)
            return pick(atFront[across]) + (frontJoined ? kJoined : 0);
        if (m_atBack)
            return pick(atBack[across]) + (backJoined ? kJoined : 0);
        // Reaches neither end, so no joint can change the kind.
        return pick(between[across]);
    }

    /// The section rises above the row, and no upper row leans on it from that side.
    bool StandsFree(CBaseSect* section, const SectionGroup& upperRow) const
    {
        return section && m_offer.unit.PosRipresa != kNoSection && !m_offer.unit.Verticale && upperRow.IsEmpty() &&
               section->GetHeight() > m_offer.GetAltEsterna(kWholeUnit);
    }

    int SingleSheet(bool first, bool last) const
    {
        if ((first && last) || (BeginsWithRecovery() && !m_offer.IsStacked()))
            return 9;
        // The comparison adds 0 or 1: 29 for a sheet larger across the module than along it,
        // otherwise 28.
        if (last)
            return m_atFront ? 13 : 28 + (m_sheet.height() > m_sheet.width());
        if (first)
            return 14;
        return m_offer.unit.Verticale && m_module.primaSezione == 1 ? 13 : 49;
    }

    int CrossSheetAtFront(bool first, bool last) const
    {
        // The base number goes by the sides reached: both 17, left 2, right 0, neither 1. At a
        // joined front the right sheet becomes 30, or 60 when it also reaches the back and the
        // unit goes on there.
        const int kind = m_atLeft ? (m_atRight ? 17 : 2) : (m_atRight ? 0 : 1);
        if (first || StandsFree(m_first, m_offer.layout.topBefore))
            return kind;
        if (!m_atBack)
            return kind + 30;
        if (!last)
            return kind + 60;
        return m_atLeft ? (m_atRight ? 19 : 4) : (m_atRight ? 6 : 1);
    }

    int CrossSheetBehind(bool last) const
    {
        if (!m_atBack)
            return m_atLeft ? (m_atRight ? 18 : 3) : (m_atRight ? 7 : 8);
        const int kind = m_atLeft ? (m_atRight ? 19 : 4) : (m_atRight ? 6 : 5);
        // A left sheet at the back is 4 at a free end and 44 where the unit goes on.
        return last || StandsFree(m_last, m_offer.layout.topAfter) ? kind : kind + 40;
    }

    // Members are initialised in this order: the sections are looked up through `m_offer`, and
    // `m_eaves` adds `m_frame`, so each must stay below what it needs. The two references need the
    // offer and module to outlive the rule.
    const COffer& m_offer;
    const infoPannelliSezione& m_module;
    QRectF m_sheet;
    CBaseSect* m_first;
    CBaseSect* m_last;
    bool m_atFront;
    bool m_atBack;
    bool m_atLeft;
    bool m_atRight;
    double m_frame;
    double m_eaves;
};

} // namespace

RoofSheetKind GetTipoLamieraCopertura(const COffer& offer, const infoPannelliSezione& module, const QRectF& sheet)
{
    const SheetRule rule(offer, module, sheet);
    // Without flaps only the kind is set, and the overhangs keep their defaults.
    return GetConfigValue("TETTOCONALETTE") == 1 ? rule.WithFlaps() : RoofSheetKind{rule.WithoutFlaps()};
}

} // namespace casing
