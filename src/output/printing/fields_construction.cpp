// The fields that say how the casing is built and of what.

#include "core/text_tools.h"
#include "model/casing/compartment.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "model/catalogue/series.h"
#include "model/sections/base_sect.h"
#include "output/printing/field_table.h"

#include <algorithm>

namespace print_fields {
namespace {

using S = const Source&;

// The texts of the sheet materials, in the wordings that the fields use.
constexpr TextChoices kSkinWithThickness = {{1, 90390}, {2, 90370}, {3, 90380}, {4, 90360},
                                            {5, 90400}, {6, 90385}, {16, 90401}};
// One table for both skins, so that an inner skin of stainless 316 is named as the outer one is, not left blank.
constexpr TextChoices kSheetWithThickness = {{1, 168380}, {2, 168350}, {3, 168360}, {4, 168340},
                                             {5, 168390}, {6, 168370}, {16, 168391}};
// A code that is not listed prints nothing, because TextOf falls back to text 0. The same holds
// for the other material tables.
constexpr TextChoices kShortMaterial = {{1, 26145}, {2, 26155}, {3, 26160}, {4, 26165},
                                        {5, 26168}, {6, 26161}, {16, 26171}};
// Differs from kShortMaterial in more than length: codes 7 and 17 exist here alone, and codes 3,
// 4, 6 and 16 have other texts. Fields 1820 and 1830 use this one, fields 2100 and 2200 the short
// one.
constexpr TextChoices kMaterialName = {{1, 26145}, {2, 26155}, {3, 26162},  {4, 26166}, {5, 26168},
                                       {6, 26163}, {7, 26164}, {16, 26159}, {17, 26172}};
// With plastic-coated and stainless 316 sheet too, which the description would otherwise leave without a material.
constexpr TextChoices kMaterialInSentence = {{1, 26140}, {2, 26150}, {3, 26160}, {4, 26165},
                                             {5, 26167}, {6, 26161}, {16, 26159}};

// A value of ESECUZIONE; fields 299, 402 and 25000 depend on it.
constexpr int kHygienicExecution = 1;
// Holds for latoispezione and latoattacchi alike; the worded fields take other values as left.
constexpr int kRightSide = 1;

// Joins a catalogue lookup to its printed text: the member pointer picks which text of the record
// to print, and a lookup that found nothing gives `otherwise`, so callers can pass the result of a
// Find function without testing it.
template <typename Record>
QString TextOfRecord(const Record* record, TextId Record::*text, const QString& otherwise = {})
{
    return record ? PrintText(record->*text) : otherwise;
}

// An unknown sheet counts as 0, so the fields built on this print a thickness of zero instead of
// failing.
double SkinThickness(int sheetId)
{
    const catalogue::SkinSheet* sheet = catalogue::FindSkinSheet(sheetId);
    return sheet ? sheet->thickness : 0;
}

// The thickness goes into the text at "(V1)" in tenths of a millimetre: a sheet of 0.8 mm reads
// "8/10", one of 1.5 mm "15/10". The caller's table decides the wording around it.
QString SkinInTenths(int material, int sheetId, TextChoices texts)
{
    QString text = TextOf(material, texts);
    ReplacePlaceholder("(V1)", text, Format("%0.f/10", 10 * SkinThickness(sheetId)));
    return text;
}

// Here the thickness follows the material's name with one decimal, as in "0.8", and needs no
// placeholder in the text.
QString SkinInMillimetres(int material, int sheetId)
{
    return Format("%s %.1f", TextOf(material, kMaterialName), SkinThickness(sheetId));
}

// The profile is looked up by Serie, which is not the SERIEMAC that the series fields read.
QString ProfileText(S s)
{
    return TextOfRecord(catalogue::FindProfile(s.unit.Serie), &catalogue::Profile::printText);
}

// SpessorePannelli is a key into the panel catalogue, not a thickness; the thickness in
// millimetres is printed from build.wallThickness.
QString PanelText(S s)
{
    return TextOfRecord(catalogue::FindPanel(s.unit.SpessorePannelli), &catalogue::Panel::printText);
}

// Unlike the profile and the panel, a missing insulation is spelled out as "N.A.", also inside the
// sentence of field 1840.
QString InsulationText(S s, TextId catalogue::Insulation::*text)
{
    return TextOfRecord(catalogue::FindInsulation(s.unit.Isolante), text, "N.A.");
}

// VanoTecnico is tested before the catalogue is asked, so a unit without a compartment leaves the
// field empty.
QString CompartmentText(S s)
{
    if (!s.HasCompartment())
        return {};
    return TextOfRecord(catalogue::FindCompartment(s.unit.VanoTecnico), &catalogue::Compartment::printText);
}

QString CompartmentWithSizes(S s)
{
    if (!s.HasCompartment())
        return {};
    // Width and length are inner sizes and gain a profile on both sides, while the height is
    // already the external one. With a profile of 50, an inner 1000 x 800 is printed as 1100 (B) x
    // 900 (L).
    const int profiles = 2 * s.offer.GetProf();
    return CompartmentText(s) + Format(" %d (B) x %d (L) x %.0f (H) mm", s.offer.GetBaseVanoTecnico() + profiles,
                                       casing::GetLunghezzaVano(s.offer) + profiles,
                                       s.offer.GetAltEsterna(kCompartmentPosition));
}

/// The base frame's height is that of its type where the unit keeps none of its own, as the drawings have it.
QString BaseFrameSheet(S s)
{
    const int height = s.offer.GetAltezzaBasamento();
    // Codes that are not listed leave the field empty. Code 13 states in words that there is no
    // base frame, and so ignores the height.
    switch (s.unit.Basamento) {
    case 2: return Format("lam. Zn - H %.0fmm", height);
    case 5: return Format("lam. Inox304 - H %.0fmm", height);
    case 10: return Format("lam. Inox316 - H %.0fmm", height);
    case 13: return "senza basamento";
    default: return {};
    }
}

QString UnitDescription(S s)
{
    constexpr int kThermalBreakProfile = 3;
    // The values fill "(V1)" to "(V8)" by position. The empty seventh one keeps its place so that
    // the thermal break text stays at "(V8)"; taking it out would move that text to "(V7)".
    // Trimming removes blanks that empty values may leave at the ends.
    return Text(105150, {s.unit.sigla, TextOf(s.unit.MatInterno, kMaterialInSentence),
                         TextOf(s.unit.MatEsterno, kMaterialInSentence), Format("%d", s.offer.build.wallThickness),
                         TextOf(s.offer.build.insulationKind, {{1, 90340}, {2, 90350}, {3, 90351}}),
                         TextOf(s.unit.Viteria, {{1, 98160}, {3, 98150}, {6, 98155}, {16, 98156}}), QString(),
                         TextIf(s.unit.Serie == kThermalBreakProfile, 99160)})
        .trimmed();
}

void AddWallFields(FieldTable& t)
{
    t.Add(17, ProfileText);
    // With TIPOST 1 the text is fixed; otherwise the profile's size goes into text 91025.
    t.Add(1799,
          [](S s) { return s.offer.build.TIPOST == 1 ? Text(13262) : Text(91025, {Format("%d", s.offer.GetProf())}); });
    t.Add(1800, [](S s) { return Text(91027, {ProfileText(s)}); });
    t.Add(20, PanelText);
    // For layouts that have the unit elsewhere: each "mm" goes, but a blank before it stays, so
    // "50 mm" becomes "50 ". The change is made on a temporary string, not on the catalogue text.
    t.Add(38, [](S s) { return PanelText(s).remove("mm"); });
    t.Add(1810, [](S s) { return Text(103115, {Format("%d", s.offer.build.wallThickness)}); });
    t.Add(540, [](S s) {
        // Panel keys, not millimetres. Key 24 without a thermal break prints text 2000073; key 26
        // prints nothing, whatever its thermal break.
        const bool isClassified = s.unit.SpessorePannelli >= 23 && s.unit.SpessorePannelli <= 25;
        return TextIf(isClassified, s.offer.build.thermalBreak != 0 ? 2000072 : 2000073);
    });
    t.Add(18, [](S s) { return InsulationText(s, &catalogue::Insulation::printText); });
    t.Add(1840, [](S s) { return Text(110240, {InsulationText(s, &catalogue::Insulation::nameText)}); });

    // The inner and the outer skin
    t.Add(21, [](S s) { return SkinInTenths(s.unit.MatInterno, s.unit.SpessViteriaInt, kSkinWithThickness); });
    // SpessViteria holds the id of the outer sheet and SpessViteriaInt that of the inner one. The
    // material and the id must come from the same skin, here and in the five fields of this kind
    // around it.
    t.Add(22, [](S s) { return SkinInTenths(s.unit.MatEsterno, s.unit.SpessViteria, kSkinWithThickness); });
    t.Add(1016, [](S s) { return SkinInTenths(s.unit.MatInterno, s.unit.SpessViteriaInt, kSheetWithThickness); });
    t.Add(1017, [](S s) { return SkinInTenths(s.unit.MatEsterno, s.unit.SpessViteria, kSheetWithThickness); });
    t.Add(2100, [](S s) { return TextOf(s.unit.MatInterno, kShortMaterial); });
    t.Add(2200, [](S s) { return TextOf(s.unit.MatEsterno, kShortMaterial); });
    t.Add(1820, [](S s) { return Text(110230, {SkinInMillimetres(s.unit.MatInterno, s.unit.SpessViteriaInt)}); });
    t.Add(1830, [](S s) { return Text(110235, {SkinInMillimetres(s.unit.MatEsterno, s.unit.SpessViteria)}); });
    t.Add(12000, UnitDescription);
}

void AddInnerPartFields(FieldTable& t)
{
    // Viteria is a material code, unlike SpessViteria, which is a sheet id. The three fields word
    // the same code differently: code 3 gives text 168110, 101170 or 26160.
    t.Add(297, [](S s) { return TextOf(s.unit.Viteria, {{1, 168120}, {2, 168130}, {3, 168110}}); });
    t.Add(298, [](S s) { return TextOf(s.unit.Viteria, {{1, 101190}, {2, 101180}, {3, 101170}}); });
    t.Add(1103, [](S s) { return TextOf(s.unit.Viteria, {{1, 26140}, {3, 26160}, {6, 26161}}); });
    t.Add(2989, [](S s) {
        // Without a section that has a tray the whole line is dropped, label included, so that no
        // "Mat. bacinelle:" is printed with nothing to describe.
        if (std::ranges::none_of(s.offer.Sections(true),
                                 [&](const CBaseSect* section) { return s.offer.HasVasca(section); }))
            return QString();
        return Format("Mat. bacinelle: %s",
                      TextOf(s.unit.matBacinella, {{1, 19150}, {2, 19151}, {3, 19152}, {6, 19153}, {16, 19149}}));
    });
}

/// Roof, base frame, technical compartment and packing.
void AddOuterPartFields(FieldTable& t)
{
    t.Add(19, [](S s) {
        return TextOf(s.unit.Costruzione,
                      {{0, 99140}, {1, 99100}, {2, 99110}, {3, 99120}, {5, 99130}, {6, 99121}, {20, 99145}});
    });
    // Shared by two fields: 1846 prints the text alone, 1845 sets it into text 12305. The latter
    // captures the lambda by copy, since the rule outlives this function.
    const auto roof = [](S s) { return Text(s.unit.Costruzione != catalogue::kNoRoof ? 12307 : 12306); };
    t.Add(1846, roof);
    t.Add(1845, [roof](S s) { return Text(12305, {roof(s)}); });

    t.Add(191, BaseFrameSheet);
    t.Add(1104, [](S s) {
        return TextOfRecord(catalogue::FindBaseFrame(s.unit.Basamento), &catalogue::BaseFrame::nameText);
    });
    t.Add(1105, [](S s) {
        // The offer is asked first, so a catalogue entry for the code is not enough. A frame whose
        // material is not listed gets text 19100; without a frame the field is empty.
        const catalogue::BaseFrame* frame =
            s.offer.HasBasamento() ? catalogue::FindBaseFrame(s.unit.Basamento) : nullptr;
        return frame ? TextOf(frame->material, {{2, 19102}, {3, 19152}, {6, 19153}}, 19100) : QString();
    });
    t.Add(1106, [](S s) { return Format("%.0f mm", s.offer.GetAltezzaBasamento()); });
    t.Add(11106, [](S s) { return Text(s.unit.Basamento == 1 ? 3000001 : 26560); });

    t.Add({23, 1850}, CompartmentText);
    // Bound to the compartment, whereas field 231 prints its caption for each unit.
    t.Add(230, [](S s) { return TextIf(s.HasCompartment(), 91063); });
    t.Add(231, [](S) { return Text(91064); });
    t.Add(234, CompartmentWithSizes);
    t.Add(403, [](S s) { return TextIf(s.unit.IMBALLAGGIO, 101200); });
}

void AddArrangementFields(FieldTable& t)
{
    t.Add(192, [](S s) {
        const catalogue::Execution* execution = catalogue::FindExecution(s.unit.ESECUZIONE);
        // The catalogue's name comes first; the two texts here serve codes 0 and 1 where it has no
        // entry, and another unknown code prints nothing.
        return execution ? PrintText(execution->nameText) : TextOf(s.unit.ESECUZIONE, {{0, 26330}, {1, 26340}});
    });
    t.Add(299, [](S s) { return TextIf(s.unit.ESECUZIONE == kHygienicExecution, 102590); });
    t.Add(402, [](S s) { return Text(s.unit.ESECUZIONE == kHygienicExecution ? 900233 : 9771236); });
    t.Add(25000, [](S s) {
        // One of the three is enough: a roof, a compartment or the hygienic execution.
        return TextIf(s.unit.Costruzione != catalogue::kNoRoof || s.HasCompartment() ||
                          s.unit.ESECUZIONE == kHygienicExecution,
                      25000);
    });
    // FIANCO is tested first, so it decides even where IsStacked would hold too.
    t.Add(1011, [](S s) { return Text(s.unit.FIANCO ? 168511 : s.offer.IsStacked() ? 168510 : 168500); });
    t.Add(13690, [](S s) { return Text(s.unit.FIANCO ? 3000839 : 3000840); });

    // The inspection side and the side of the connections: in words, and as ticks for a left and a right box.
    const auto side = [](int value) { return Text(value == kRightSide ? 26380 : 26390); };
    // The lambda is captured by copy because the rule is called after this function has returned.
    t.Add({3001, 30}, [side](S s) { return side(s.unit.latoispezione); });
    t.Add(290, [side](S s) { return s.HasReturnPart() ? side(s.unit.latoispezione) : "-"; });
    t.Add({31, 3101}, [side](S s) { return side(s.unit.latoattacchi); });
    // Fields 3002 and 3003 are the two boxes of one choice: side 0 ticks 3002 and leaves 3003
    // blank, side 1 does the reverse. Fields 3004 and 3005 do the same for the connections. The
    // unticked box holds a blank, not an empty string.
    t.Add(3002, [](S s) { return s.unit.latoispezione == 1 ? " " : "V"; });
    t.Add(3003, [](S s) { return s.unit.latoispezione == 0 ? " " : "V"; });
    t.Add(3004, [](S s) { return s.unit.latoattacchi == 1 ? " " : "V"; });
    t.Add(3005, [](S s) { return s.unit.latoattacchi == 0 ? " " : "V"; });
    t.Add(3006, [](S s) { return Text(s.unit.latoispezione == kRightSide ? 2002756 : 2002757); });
    t.Add(3007, [](S s) { return Text(s.unit.latoattacchi == kRightSide ? 2002756 : 2002757); });

    // Captions that come and go with what they stand for
    t.Add(30001, [](S) { return Text(1607253); });
    // These captions have the same number as their field, so one rule can serve several fields;
    // renumbering a field would change its text.
    t.Add(103446, [](S s) { return Text(s.field); });
    t.Add({44010, 103447, 103449}, [](S s) { return TextIf(s.HasReturnPart(), s.field); });
    t.Add(2999, [](S s) { return TextIf(!s.offer.modes.m_isTemplateUnit, 90098); });
}

void AddSeriesFields(FieldTable& t)
{
    t.Add(13698, [](S s) {
        const int series = s.unit.SERIEMAC;
        const int size = s.unit.IDMacchina;
        // The bounds differ: size 4 still counts as small in the compact series but not in series
        // 10. The ducted series and series 11 and 12 count as small at any size.
        const bool isSmall = (series == catalogue::kCompactSeries && size <= 4) || (series == 10 && size < 4) ||
                             series == catalogue::kDuctedSeries || series == 11 || series == 12;
        return Text(isSmall ? 3000823 : 3000824);
    });
    // The small unit's text of field 13698, whatever the series.
    t.Add(113698, [](S) { return Text(3000823); });

    // Static, so that the rules below can name it without a capture and the array behind the list
    // lives on after this function returns.
    static constexpr TextChoices kSeriesTitle = {{1, 3000719}, {10, 3000716}, {11, 3000717}, {12, 3000718}};
    // A series without a title of its own still gets a general one here, but nothing in field
    // 30017: series 8 prints text 3000571 and then a blank, series 5 prints text 3000715 and then
    // a blank.
    t.Add(30016, [](S s) { return TextOf(s.unit.SERIEMAC, kSeriesTitle, s.unit.SERIEMAC == 8 ? 3000571 : 3000715); });
    t.Add(30017, [](S s) { return TextOf(s.unit.SERIEMAC, kSeriesTitle); });
}

} // namespace

// The numbers must stay clear of those in the other topics' functions, as they share one table;
// the module table of the dimension fields, for one, steps round 1103 and 1104.
void AddConstructionFields(FieldTable& table)
{
    AddWallFields(table);
    AddInnerPartFields(table);
    AddOuterPartFields(table);
    AddArrangementFields(table);
    AddSeriesFields(table);
}

} // namespace print_fields
