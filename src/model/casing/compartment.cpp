/*
 * Works out the length, width and side of the technical compartments and appends their modules to
 * the casing state. PreparaVanoTecnico comes first: it sets the number of compartments, resets
 * their door sizes and adds both modules of a pair, but leaves a single one to its caller.
 * GetNumModuliVano and IsLatoVanoTecnico read the number it stored.
 */
#include "model/casing/compartment.h"

#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/modules.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/split_rules.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace casing {
namespace {

constexpr int kShortestCompartment = 200;

// Next to another wet section, a wet section counts unless it is a spray humidifier; standing
// alone, only the four types listed last do. Dry sections and those on top never count.
bool NeedsShelter(const COffer& offer, const CBaseSect& section)
{
    using enum SectionType;
    if (!COffer::IsSezioneUmida(&section) || section.IsOnTop())
        return false;
    const auto wetNeighbour = [&](int step) {
        // Positions count from 1 and indexes from 0: the section at position 3 has its next
        // neighbour at index 3. One junction in between is stepped over.
        int index = section.GetPosition() - 1 + step;
        if (index >= 0 && IsJunction(offer.GetSection(index)))
            index += step;
        return index >= 0 && COffer::IsSezioneUmida(offer.GetSection(index));
    };
    if (wetNeighbour(-1) || wetNeighbour(1))
        return !section.Is(SprayHumidifier);
    return IsOneOf(section.GetSectType(), DirectExpansionCoil, ColdWaterCoil, SteamHumidifier, PackHumidifier);
}

int LengthOfWetSections(const COffer& offer, double extra)
{
    double sum = 0;
    const CBaseSect* last = nullptr;
    for (int index = std::max(offer.unit.PosRipresa, 0); index < offer.GetSectionCount(); ++index) {
        if (CBaseSect* section = offer.GetSection(index); NeedsShelter(offer, *section)) {
            sum += section->GetLength();
            last = section;
        }
    }
    // With wet sections of 1500 and an extra of 200 the length is 1700, or 1600 when the last of
    // them ends the unit. With no wet section and an extra of 100 it is raised to 200, and the
    // minimum is not shortened.
    const int length = std::max(kShortestCompartment, WholePart(sum + extra));
    // Half of the extra length would stand out beyond the end of the unit.
    return last && last->IsLast() && length > kShortestCompartment ? WholePart(length - extra / 2) : length;
}

} // namespace

int GetLunghezzaVano(const COffer& offer)
{
    if (offer.unit.VanoTecnico == catalogue::kNoCompartment)
        return 0;
    const catalogue::Compartment* type = catalogue::FindCompartment(offer.unit.VanoTecnico);
    switch (type ? type->lengthRule : 0) {
    case catalogue::Compartment::WholeUnit: return offer.layout.length - 2 * offer.GetProf();
    // Two profiles come off the given length, as the result is measured between them: 2000 with a
    // profile of 50 gives 1900.
    case catalogue::Compartment::GivenLength: return WholePart(offer.unit.LVANO - 2 * offer.GetProf());
    default: return LengthOfWetSections(offer, type ? type->extraLength : 0);
    }
}

int GetLatoModuloVano(const COffer& offer, int compartment)
{
    const int code = offer.unit.VanoTecnico;
    // kDoubleCompartment itself gives the inspection side for either ordinal; higher codes do so
    // only for ordinal 1, and lower codes never.
    const bool second =
        code == catalogue::kDoubleCompartment || (code > catalogue::kDoubleCompartment && compartment == 1);
    return second ? offer.unit.latoispezione : offer.unit.latoattacchi;
}

void AddModuloVano(COffer& offer, double length, double width, int compartment)
{
    const int profile = offer.GetProf();
    infoPannelliSezione module;
    ChiudiModulo(offer, module,
                 {.length = length, .height = offer.GetAltOmega(kCompartmentPosition) + 2.0 * profile, .width = width});
    module.sigla = QLatin1String(kCompartmentName);
    // First 0 and last -1 make an empty range, as the compartment holds no sections.
    module.primaSezione = 0;
    module.ultimaSezione = -1;

    // Closed at both ends, open to the floor and towards the unit.
    const int side = GetLatoModuloVano(offer, compartment);
    // With a unit width of 1000, a profile of 50 and a compartment width of 600, the offset is
    // 1100 on side 0 and -650 on the other.
    module.offsetLato = side == 0 ? offer.GetBaseOmega(kWholeUnit) + 2 * profile : -width - profile;
    module.pareteAttiva[wall::Inlet] = module.pareteAttiva[wall::Outlet] = true;
    module.pareteAttiva[wall::Bottom] = module.pareteAttiva[wall::OppositeSide(side)] = false;
    AddPareteCopertura(offer, module);
    offer.Casing().m_moduli.push_back(std::move(module));
}

bool PreparaVanoTecnico(COffer& offer)
{
    const bool single = offer.unit.VanoTecnico <= catalogue::kDoubleCompartment;
    CasingState& state = offer.Casing();
    state.compartmentModules = single ? 1 : 2;
    state.compartmentDoorWidths.assign(state.compartmentModules, 0);
    state.compartmentDoorHeights.assign(state.compartmentModules, 0);
    if (single)
        return true;

    // Each stands on the side that GetLatoModuloVano gives its ordinal, the one the walls and drawings ask later.
    AddModuloVano(offer, GetLunghezzaVano(offer), offer.GetBaseVanoTecnico(), 0);
    // The code is changed for the second module only, so that its length, width and side all
    // follow kDoubleCompartment, and is put back on return.
    const QScopedValueRollback second(offer.unit.VanoTecnico, catalogue::kDoubleCompartment);
    AddModuloVano(offer, GetLunghezzaVano(offer), offer.GetBaseVanoTecnico(), 1);
    return false;
}

} // namespace casing

int COffer::GetBaseVanoTecnico() const
{
    if (unit.VanoTecnico == catalogue::kCustomCompartment)
        return WholePart(unit.BVANO - 2 * GetProf());
    const catalogue::Compartment* type = catalogue::FindCompartment(unit.VanoTecnico);
    return type ? WholePart(type->width) : 0;
}

int COffer::GetNumModuliVano() const
{
    return Casing().compartmentModules;
}

bool COffer::IsLatoVanoTecnico(int side) const
{
    if (unit.VanoTecnico == catalogue::kNoCompartment || Casing().m_moduli.empty())
        return false;
    // Before PreparaVanoTecnico has set the number there are no ordinals to go through, so the
    // side of the connections is the answer.
    if (GetNumModuliVano() == 0)
        return side == unit.latoattacchi;
    for (int compartment = 0; compartment < GetNumModuliVano(); ++compartment)
        if (casing::GetLatoModuloVano(*this, compartment) == side)
            return true;
    return false;
}
