#pragma once

#include "model/casing/structure_items.h"

#include <vector>

class COffer;
struct infoPannelliSezione;

/// What panels and the other materials of a casing cost and weigh.
namespace casing {

/// Kinds of `infoEl`.
namespace item_kind {
inline constexpr int FirstInsulation = 20; ///< plus the insulation kind
inline constexpr int Panel = 35;
inline constexpr int LastPanel = 55;
} // namespace item_kind

/// As a price or a weight per m²: there is none, so skins and insulation count singly.
inline constexpr double kNotByArea = -1;

/// Of the panel with that component code, or of the unit's own.
double GetPrezzoPannelloMq(const COffer& offer, const QString& code = {});
double GetPesoPannelloMq(const COffer& offer, const QString& code = {});

/// The `item_kind` of a panel, whatever its code.
constexpr int GetTipoComponente()
{
    return item_kind::Panel;
}

/// What the codes of the unit's panel skins begin with: "PANN-5050".
QString GetCodicePannello(const COffer& offer);

/// By how much the two corners shorten a frame profile, mm.
double GetRiduzioneProfiloAngolo(const COffer& offer);

/// Adds the item to the one of the same kind and size, or else to the list.
void AddInfoEl(const infoEl& item, std::vector<infoEl>& items);

/// Makes the module's `voci` and `valori2` from the shares of its structure and its panels.
void SumShares(infoPannelliSezione& module);

/// Lists the items as components, from `component::FirstMaterial` on and in place of those listed before.
void CreaCostiElementi(const COffer& offer, std::vector<infoCompStrut>& rows, const std::vector<infoEl>& items);

} // namespace casing
