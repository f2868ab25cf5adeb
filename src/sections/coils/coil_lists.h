#pragma once

#include "core/texts.h"
#include "model/choice_list.h"

#include <span>

struct CoilData;

/// The id of a tube or a fin in its list: a material code and a thickness.
struct CoilMaterial {
    int material = 0;
    int microns = 0;

    static CoilMaterial FromId(int id) { return id < 0 ? CoilMaterial{} : CoilMaterial{id >> 16, id & 0xFFFF}; }
    int Id() const { return material << 16 | microns; }
    double Thickness() const { return microns / 1000.0; } ///< mm
};

/// The materials of the built-in maker's tubes.
namespace dbm_tube {
enum { Copper = 1, Steel, Stainless304, Stainless316, TinnedCopper };

constexpr bool IsSteel(int material)
{
    return material >= Steel && material <= Stainless316;
}
} // namespace dbm_tube

struct CoilMaterialEntry {
    int text;
    CoilMaterial value;
};

/// A list of numbered texts, each with its place as its id.
ChoiceList ListOfTexts(std::initializer_list<int> texts);
ChoiceList ListOfMaterials(std::span<const CoilMaterialEntry> entries);
/// "2.5 mm"
ChoiceList ListOfPitches(std::span<const double> pitches);
/// The makers that this edition offers for water coils, to this user and for a unit of that series.
ChoiceList ListOfCoilMakers(int series);
ChoiceList ListOfSeparators();

/// The tubes, fins and fin pitches that a maker builds in one geometry, and which of them are chosen. The section
/// keeps the tube and the fin as places in these lists.
struct CoilConstruction {
    ChoiceList tubes;
    ChoiceList fins;
    ChoiceList pitches;

    static CoilConstruction Of(int maker, int geometry);

    /// Takes the entries of `other`, and keeps each choice that is still among them.
    void Replace(CoilConstruction other);
    void SelectFrom(const CoilData& coil);
    void StoreInto(CoilData& coil) const;
    /// Steel tubes and wide pitches need a heavy fin.
    void ApplyDbmFinRule(int geometry, int lastLightPitchOfP40 = 3);
};
