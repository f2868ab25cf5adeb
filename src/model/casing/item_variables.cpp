/*
 * Maps the names used in formulas to getters that find the item the formula context points at and
 * read or compute one number from it. The lookup functions turn the context's indexes into an item
 * or nothing, and `Of` joins such a lookup with a member or a function. The table holds no item
 * itself, so a result depends on the context's indexes at the moment of the call, and these have
 * to be set before a formula is evaluated.
 */
#include "model/casing/item_variables.h"

#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/item_at.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <algorithm>
#include <cmath>

namespace casing {
namespace {

using Getter = VariableTable<COffer>::Getter;
using Module = infoPannelliSezione;

// The result of PG while no sheet part is current, where the other part variables give 0.
constexpr double kBendAllowanceWithoutPart = 0.37;
// Compared strictly with the panel's `lucey`: 950 still adds nothing, 951 adds the full 70.
constexpr double kTallDoorHeight = 950;
constexpr double kTallDoorExtra = 70;

const Module* CurrentModule(const CasingState& state)
{
    return state.Module(state.context.m_ctxModulo);
}

const PannelliDim* CurrentPanel(const CasingState& state)
{
    return ItemAt(state.m_pannelli, state.context.m_ctxPannello);
}

// A panel of the view list goes before the current one, but only for LPANN and HPANN; thickness,
// insulation and skins are still read from the current panel.
const PannelliDim* MeasuredPanel(const CasingState& state)
{
    const PannelliDim* shown = ItemAt(state.m_pannelliVista, state.context.m_ctxPannelloVista);
    return shown ? shown : CurrentPanel(state);
}

const CQuotaLamiera* CurrentPart(const CasingState& state)
{
    NotePartsRead(state);
    // A list of parts in the context replaces the state's own, and the same index then counts in
    // that list.
    return ItemAt(state.context.parts ? *state.context.parts : state.m_lamierati, state.context.m_ctxLamiera);
}

const BasamentoInfo* CurrentBasePiece(const CasingState& state)
{
    return ItemAt(state.m_basamenti, state.context.m_ctxBasamento);
}

// One form for both sources of a roof sheet, so the variables need not know which one applied. The
// longer side becomes the length: 600 by 1200 gives length 1200 and width 600.
struct RoofSheet {
    double length;
    double width;
    int kind;
    double start;
};

/// The sheet being cut from a module's roof, or else the current row of the roof list.
std::optional<RoofSheet> CurrentRoofSheet(const CasingState& state)
{
    const FormulaContext& at = state.context;
    if (const svilPann* cut = state.Panel({at.m_ctxModulo, at.m_ctxPareteTetto, at.m_ctxPannelloTetto}))
        return RoofSheet{std::max(cut->lucex, cut->lucey), std::min(cut->lucex, cut->lucey), cut->tipopannello,
                         cut->posx};
    if (const CoperturaInfo* row = ItemAt(state.m_coperture, at.m_ctxCopertura)) {
        // The formulas that gave its flat sizes started from the nominal ones.
        const infoCopertura& sheet = row->lamiera;
        return RoofSheet{std::max(sheet.pos1, sheet.pos2), std::min(sheet.pos1, sheet.pos2), sheet.tipoLamiera,
                         sheet.pos3};
    }
    return std::nullopt;
}

/// `value` is a member of the item that `find` gives, or a function of the item and the offer.
template <class Find, class Value>
Getter Of(Find find, Value value, double withoutItem = 0)
{
    // The lookup runs at each call and not when the table is built, so one getter follows the
    // context as it moves. `find` may return a pointer or an optional, since both test false when
    // there is no item.
    return [=](COffer& offer) -> double {
        const auto item = find(offer.Casing());
        if (!item)
            return withoutItem;
        // The choice is made at compile time because neither branch would compile for the other
        // kind: a member pointer cannot be called like a function, nor a lambda applied with `.*`.
        if constexpr (std::is_member_pointer_v<Value>)
            return (*item).*value;
        else
            return value(*item, offer);
    };
}

// Numbers count from 1 and `Dimension` gets one less, so L reads Dimension(0). Number 15 is
// skipped in the table: SC4 is 14 and SC5 is 16, which reads Dimension(15).
Getter PartDimension(int number)
{
    return Of(CurrentPart, [number](const CQuotaLamiera& part, COffer&) { return part.Dimension(number - 1); });
}

Getter SkinThickness(double PanelMakeUp::*own, int sheetCode)
{
    return [=](COffer& offer) {
        const PannelliDim* panel = CurrentPanel(offer.Casing());
        // A 0 in the panel means that it has no thickness of its own. Then, as when there is no
        // current panel, the unit's sheet code is resolved instead.
        return ResolveThickness(offer, panel && panel->*own != 0 ? panel->*own : sheetCode);
    };
}

Getter SkinMaterial(int PanelMakeUp::*own, int sheetCode)
{
    return [=](COffer& offer) {
        const PannelliDim* panel = CurrentPanel(offer.Casing());
        return ResolveMaterial(offer, panel && panel->*own != 0 ? panel->*own : sheetCode);
    };
}

double OuterLength(const Module& module, COffer& offer)
{
    return module.lunghezza + 2 * offer.GetProf();
}

double OuterWidth(const Module& module, COffer& offer)
{
    // `kNotSet` is -4 and so falls to the unit's profile, while an own size of 0 counts as set.
    return module.larghezza + (module.dimProfilo > -1 ? 4 * module.dimProfilo : 2 * offer.GetProf());
}

/// How many pieces a base-frame member of that length is made of.
double PieceCount(double length, const COffer& offer)
{
    // Rounded up and at least 1: with sheets of at most 2000 mm, 4500 mm takes 3 pieces, and a
    // length of 0 still counts as one.
    return std::max(std::ceil(SafeDivide(length, GetMaxLenLamiera(offer))), 1.0);
}

double ProfileSeries(COffer& offer)
{
    const Module* module = CurrentModule(offer.Casing());
    // Series 0 is a valid own series; only a negative one, or no current module, leads to the
    // unit's.
    return module && module->serieProfilo >= 0 ? module->serieProfilo : offer.unit.Serie;
}

bool HoldsTray(const Module& module, COffer& offer)
{
    return std::ranges::any_of(module.sezioni, [&](const CBaseSect* section) { return offer.HasVasca(section); });
}

/// From the start of a base-frame piece to the support under the first drain.
double DrainDistance(const BasamentoInfo& piece, COffer&)
{
    // Without supports the result is 0, which a formula cannot tell from a support at the very
    // start.
    return piece.posizioni.empty() ? 0 : piece.posizioni.front();
}

template <class List, class Member>
double Sum(const List& list, Member member)
{
    double sum = 0;
    for (const auto& item : list)
        sum += item.*member;
    return sum;
}

double GasketLength(COffer& offer)
{
    // Covers all modules, not just the current one. `mlGuarnPannelli` already includes the doors,
    // so adding `mlGuarnPorte` instead of `mlGuarnPorte2` would count the door gaskets twice.
    return Sum(offer.Casing().m_moduli, &Module::mlGuarnPannelli) +
           Sum(offer.Casing().m_moduli, &Module::mlGuarnPorte2);
}

} // namespace

const VariableTable<COffer>& ItemVariables()
{
    using Panel = PannelliDim;
    // Built on the first call and then shared by all offers, which works because no getter keeps
    // an offer or an item.
    static const VariableTable<COffer> variables{
        {"LENMODULO", Of(CurrentModule, OuterLength)},
        {"BASEMODULO", Of(CurrentModule, OuterWidth)},
        {"SERIEPROFMODULO", ProfileSeries},
        {"BACINELLAINMODULO", Of(CurrentModule, HoldsTray)},
        {"MLGUARNPAN", Of(CurrentModule, &Module::mlGuarnPannelli)},
        {"MLGUARNDOOR", Of(CurrentModule, &Module::mlGuarnPorte)},
        {"MLGUARNDOOR_ASPORT", Of(CurrentModule, &Module::mlGuarnPorte2)},
        {"MGUARN", GasketLength},
        {"QTABASLUNG", Of(CurrentModule, [](const Module& m, COffer& o) { return PieceCount(OuterLength(m, o), o); })},
        {"RBASDIVISO",
         Of(CurrentModule, [](const Module& m, COffer& o) { return PieceCount(OuterWidth(m, o), o) > 1; })},

        {"NTOTPANNELLI", [](COffer& o) { return Sum(o.Casing().m_pannelli, &Panel::quantita); }},
        {"LPANN", Of(MeasuredPanel, [](const Panel& p, COffer&) { return std::max(p.x, p.y); })},
        {"HPANN", Of(MeasuredPanel, [](const Panel& p, COffer&) { return std::min(p.x, p.y); })},
        {"SPESPAN", Of(CurrentPanel, &Panel::spessore)},
        {"ISOLPANN", Of(CurrentPanel, &Panel::Isolamento)},
        {"BDOOR", Of(CurrentPanel, &Panel::bDoor)},
        {"EXTRAPORTAALTA",
         Of(CurrentPanel, [](const Panel& p, COffer&) { return p.lucey > kTallDoorHeight ? kTallDoorExtra : 0; })},
        {"SPESPANEST", SkinThickness(&Panel::spessoreLamEsterno, sheet_code::OuterSkin)},
        {"SPESPANINT", SkinThickness(&Panel::spessoreLamInterno, sheet_code::InnerSkin)},
        {"MATPANEST", SkinMaterial(&Panel::matEsterno, sheet_code::OuterSkin)},
        {"MATPANINT", SkinMaterial(&Panel::matInterno, sheet_code::InnerSkin)},

        {"LLAM", Of(CurrentPart, &CQuotaLamiera::llam)},
        {"HLAM", Of(CurrentPart, &CQuotaLamiera::hlam)},
        {"PG", Of(
                   CurrentPart,
                   [](const CQuotaLamiera& part, COffer& o) { return GetPGLamiera(o, part.spessore, part.materiale); },
                   kBendAllowanceWithoutPart)},
        {"L", PartDimension(1)},
        {"H", PartDimension(2)},
        {"SC1", PartDimension(11)},
        {"SC2", PartDimension(12)},
        {"SC3", PartDimension(13)},
        {"SC4", PartDimension(14)},
        {"SC5", PartDimension(16)},
        {"SC6", PartDimension(17)},
        {"SC7", PartDimension(18)},
        {"SC8", PartDimension(19)},

        {"DRAWINGBAS", [](COffer& o) { return CurrentBasePiece(o.Casing()) != nullptr; }},
        {"LENBAS", Of(CurrentBasePiece, &BasamentoInfo::lunghezza)},
        {"SUBASE", Of(CurrentBasePiece, &BasamentoInfo::subase)},
        {"PEZZOLATERALE",
         Of(CurrentBasePiece, [](const BasamentoInfo& b, COffer&) { return !b.subase && !b.brinforzo; })},
        {"DISTFOROBASSC", Of(CurrentBasePiece, DrainDistance)},

        {"NLAMTETTO", [](COffer& o) { return Sum(o.Casing().m_coperture, &CoperturaInfo::quantita); }},
        {"LENLAMROOF", Of(CurrentRoofSheet, &RoofSheet::length)},
        {"ALTLAMROOF", Of(CurrentRoofSheet, &RoofSheet::width)},
        {"TIPOPANNROOF", Of(CurrentRoofSheet, &RoofSheet::kind)},
        {"POSLAMTETTO", Of(CurrentRoofSheet, &RoofSheet::start)},
    };
    return variables;
}

} // namespace casing
