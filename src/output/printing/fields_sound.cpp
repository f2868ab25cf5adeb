// The fields of the unit's sound, and of what its panels take off.

#include "core/numbers.h"
#include "model/catalogue/panels.h"
#include "model/ratings/unit_sound.h"
#include "model/sections/attenuation.h"
#include "output/printing/field_table.h"

namespace print_fields {
namespace {

using S = const Source&;

constexpr int kBands = 8;

QString Level(double level)
{
    return level > 0 ? FormatNumber(RoundDecimals(level, 1), 1) : QString();
}

/// Supply inlet and outlet, return inlet and outlet, casing.
OctaveBands Spectrum(S s, int index)
{
    UnitSound sound = s.context.Sound();
    if (s.unit.INVERTIMANDATA)
        std::swap(sound.supply, sound.exhaust);
    return std::array{sound.supply.inlet, sound.supply.outlet, sound.exhaust.inlet, sound.exhaust.outlet,
                      sound.casing}[index];
}

/// Null when the catalogue has no figures for the panel.
const OctaveBands* PanelReduction(S s)
{
    using catalogue::Insulation;
    const int kind = s.offer.build.insulationKind;
    const int offset = kind == Insulation::MineralWool                                     ? 300
                       : kind == Insulation::Polyurethane || kind == Insulation::GlassWool ? 200
                                                                                           : 0;
    return FindAttenuation(s.unit.SpessorePannelli + offset);
}

} // namespace

void AddSoundFields(FieldTable& t)
{
    t.AddRange(631, 670, 1, [](S s) { return Level(Spectrum(s, (s.field - 631) / kBands)[(s.field - 631) % kBands]); });
    t.AddRange(671, 675, 1, [](S s) {
        const OctaveBands spectrum = Spectrum(s, s.field - 671);
        return spectrum == OctaveBands{} ? QString() : Level(AWeightedTotal(spectrum));
    });
    t.AddRange(676, 683, 1, [](S s) {
        return PanelReduction(s) ? FormatNumber((*PanelReduction(s))[s.field - 676], 1) : QString();
    });
    t.Add(684, [](S s) {
        constexpr double kNoReduction = 10; // about what bands of 0 dB add up to
        const double total = PanelReduction(s) ? AWeightedTotal(*PanelReduction(s)) : 0;
        return Level(total > kNoReduction ? total : 0);
    });
    t.AddRange(430, 437, 1, [](S s) {
        LoadAttenuazioni(s.offer);
        return Format("%.0f", s.offer.build.attenuation[s.field - 430]);
    });
}

} // namespace print_fields
