// The fields of the unit's sizes and weight, and of its transport modules.

#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/catalogue/construction.h"
#include "model/sections/base_sect.h"
#include "output/printing/field_table.h"

namespace print_fields {
namespace {

using S = const Source&;
using Module = const infoPannelliSezione&;

// A reference into the offer's casing, not a copy. The rules fetch it anew at each call and keep
// nothing of it between calls.
const std::vector<infoPannelliSezione>& Modules(S s)
{
    return s.offer.Casing().m_moduli;
}

// A unit with n junctions has n + 1 stretches, numbered from 0. The cast to int allows comparison
// with signed stretch numbers.
int JunctionCount(S s)
{
    return static_cast<int>(s.offer.layout.junctions.size());
}

// Adds a profile on both sides: 1000 between profiles of 50 makes 1100.
double OverFrame(S s, double betweenProfiles)
{
    return betweenProfiles + 2 * s.offer.GetProf();
}

QString ExternalWidth(S s)
{
    // The widest section is named only if it exceeds the casing, the unit is not marked FIANCO and
    // SHOWBASEMAX is 1. The compartment's external width is added as a separate term, so a total
    // of 1400, a widest section of 1600 and a compartment of 500 with profiles of 50 read "1400
    // (REC 1600)+600".
    const int widest = s.offer.GetBaseMax();
    const bool standsOut = s.offer.GetLargestKeptWidth() != 0 && widest > s.offer.GetBaseEsterna(kWholeUnit) &&
                           !s.unit.FIANCO && GetConfigInt("SHOWBASEMAX") == 1;
    const QString width =
        Format("%d%s", s.offer.GetBaseEsternaTot(), standsOut ? Format(" (REC %d)", widest) : QString());
    const catalogue::Compartment* compartment =
        s.HasCompartment() ? catalogue::FindCompartment(s.unit.VanoTecnico) : nullptr;
    return compartment ? Format("%s+%.0f", width, OverFrame(s, s.offer.GetBaseVanoTecnico())) : width;
}

// A casing of 1200 on a base of 120 reads "1200 + 120", but "1320" for a template unit. With no
// base the sum is the casing's height alone.
QString Height(S s)
{
    const int casing = s.offer.CalcolaAltezzaMacchina();
    const int base = s.offer.GetAltezzaBasamento();
    return base > 0 && !s.offer.modes.m_isTemplateUnit ? Format("%d + %d", casing, base) : Format("%d", casing + base);
}

/// The weight of the n-th stretch between junctions. The further parts of a section shipped in parts count with the
/// module before them.
QString ModuleWeight(S s, int n)
{
    const auto& modules = Modules(s);
    // Stretch n exists only up to the number of junctions, so a unit with one junction fills the
    // fields for 0 and 1.
    if (n > JunctionCount(s) || modules.empty())
        return {};
    double weight = 0;
    // Starts before the first stretch, because a module with tipoModulo 0 moves on to the next one
    // before its weight is added. Types 0, 1, 0 weighing 100, 50 and 80 with one junction give 150
    // for stretch 0 and 80 for stretch 1.
    int stretch = -1;
    for (Module module : modules) {
        stretch += module.tipoModulo == 0 ? 1 : 0;
        // Without junctions the unit is a single stretch, so the weights are summed regardless of
        // where the modules would divide it.
        weight += stretch == n || JunctionCount(s) == 0 ? module.peso : 0;
    }
    // A junction with no module start behind it leaves its field empty, not at 0 kg.
    return n <= stretch ? Format("%.0f kg", weight) : QString();
}

void AddUnitSizes(FieldTable& t)
{
    t.Add({13, 534}, [](S s) { return Format("%d", s.offer.layout.length); });
    t.Add(14, ExternalWidth);
    t.Add(535, [](S s) { return Format("%d", s.offer.GetBaseEsternaTot()); });
    t.Add(15, Height);
    // Uses the height stored with the unit and always shows both terms, unlike field 15, which
    // calculates the casing's height and may add them up.
    t.Add(536, [](S s) { return Format("%d + %d", s.unit.AltezzaMacchina, s.offer.GetAltezzaBasamento()); });
    t.Add(39, [](S s) { return Format("%d", s.offer.GetAltEsterna(kWholeUnit)); });
    t.Add(40, [](S s) { return s.HasReturnPart() ? Format("%d", s.offer.GetAltEsterna(kReturnSide)) : QString(); });
    t.Add(152, [](S s) { return Format("%d", s.offer.GetAltezzaBasamento()); });
    t.Add(16, [](S s) { return Format("%.0f", s.offer.totals.m_peso); });
    t.Add(5370, [](S s) { return Format("%.1f", s.offer.totals.m_peso); });
    t.Add(151, [](S s) { return Format("%.1f", s.offer.Casing().productionHours); });
}

/// Of the section that spans both rows, and of the row beside it.
void AddReturnSectionSizes(FieldTable& t)
{
    // Wraps the rules so that they run with an existing section. They are plain function pointers,
    // so a rule passed here can't capture; it gets what it needs through its parameters.
    const auto add = [&t](int field, QString (*rule)(S, CBaseSect&)) {
        t.Add(field, [rule](S s) {
            CBaseSect* section = s.offer.GetReturnSection();
            // A three-way mixing box counts as spanning both rows only in a unit marked Verticale;
            // other section types returned by the offer count without that condition.
            const bool spans = section && (!section->Is(SectionType::ThreeWayMixingBox) || s.unit.Verticale);
            return spans ? rule(s, *section) : QString();
        });
    };
    add(153, [](S, CBaseSect& section) { return Format("%.0f", section.GetHeight()); });
    add(154,
        [](S, CBaseSect& section) { return Text(section.Is(SectionType::ThreeWayMixingBox) ? 3000303 : 3000301); });
    add(1530, [](S, CBaseSect&) { return QString("mm"); });
    add(1531, [](S s, CBaseSect&) { return Format("%.0f", s.offer.GetAltEsterna(kWholeUnit)); });
    add(1532, [](S, CBaseSect&) { return Text(3000302); });
}

/// Of the module whose sections are being printed.
void AddCurrentModule(FieldTable& t)
{
    // The index is read when the field is printed, so the same rules serve each module in turn as
    // the context moves on. An index without a module gives an empty field.
    const auto add = [&t](int field, QString (*rule)(S, Module)) {
        t.Add(field, [rule](S s) {
            const infoPannelliSezione* module = ElementAt(Modules(s), s.context.moduleIndex);
            return module ? rule(s, *module) : QString();
        });
    };
    add(1003, [](S s, Module m) { return Format("%d mm", OverFrame(s, m.lunghezza)); });
    add(1004, [](S, Module m) { return Format("%.1f kg", m.peso); });
    add(1006, [](S, Module m) { return Format("%.1f mm", m.altezza); });
    add(1015, [](S s, Module m) { return Format("%.1f mm", OverFrame(s, m.larghezza)); });
    t.Add({1002, 1010}, [](S s) { return Format("%d", s.context.moduleIndex + 1); });
    t.Add(1005, [](S s) {
        // The last module of a unit with a compartment has a text of its own: with three modules,
        // that is index 2.
        return Text(s.HasCompartment() && s.context.moduleIndex + 1 == std::ssize(Modules(s)) ? 104020 : 104005);
    });
}

void AddModuleTables(FieldTable& t)
{
    // Two junctions give three captions, numbered 1 to 3 in fields 200 to 202; the fields after
    // them stay empty.
    t.AddRange(200, 207, 1, [](S s) {
        return s.field - 200 <= JunctionCount(s) ? Format("%s %d", Text(90998), s.field - 200 + 1) : QString();
    });
    // 211 is missing from the list because the offer fields use it for NMACCHINE.
    t.Add({210, 212, 213, 214, 215, 216, 217}, [](S s) { return ModuleWeight(s, s.field - 210); });
    t.Add(220, [](S s) { return JunctionCount(s) == 0 ? Format("%d mm", s.offer.layout.length) : QString(); });

    constexpr int kListedModules = 12;
    for (int k = 0; k < kListedModules; ++k) {
        // Both k and the rule are captured by value: the table calls the rule long after this pass
        // of the loop. Modules beyond the unit's last one leave their fields empty.
        const auto add = [&t, k](int field, QString (*rule)(S, Module, int number)) {
            t.Add(field, [rule, k](S s) {
                const infoPannelliSezione* module = ElementAt(Modules(s), k);
                return module ? rule(s, *module, k + 1) : QString();
            });
        };
        // The module's index makes the field number and its position the printed number: k = 2
        // fills field 1120 with module 3.
        add(1100 + 10 * k,
            [](S, Module m, int n) { return Format("%s %d %s", Text(70727), n, m.superiore ? "T" : "B"); });
        add(1101 + 10 * k, [](S s, Module m, int) { return Format("%.0f mm", OverFrame(s, m.lunghezza)); });
        add(1102 + 10 * k, [](S, Module m, int) { return Format("%.1f kg", m.peso); });
        // 1103 and 1104 are taken by construction fields.
        add(k == 0 ? 11031 : 1113 + 10 * k,
            [](S s, Module m, int) { return Format("%.0f mm", OverFrame(s, m.larghezza)); });
        add(k == 0 ? 11041 : 1114 + 10 * k, [](S s, Module m, int) {
            // An upper module does not stand on the base frame, so the frame's height is added to
            // the lower ones alone: "1200+120 mm".
            return m.superiore ? Format("%.0f mm", m.altezza)
                               : Format("%.0f+%d mm", m.altezza, s.offer.GetAltezzaBasamento());
        });
    }
}

} // namespace

// Calls made here only register rules; no size is read until a field is printed.
void AddDimensionFields(FieldTable& table)
{
    AddUnitSizes(table);
    AddReturnSectionSizes(table);
    AddCurrentModule(table);
    AddModuleTables(table);
}

} // namespace print_fields
