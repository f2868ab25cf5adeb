// The fields of a mixing box's printed pages.

#include "sections/other/mixing/mixing_box.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/ratings/energy_class.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/damper_texts.h"
#include "model/sections/section_report.h"

namespace {

using enum SectionType;
using Box = CCamereMiscela;
using Answer = std::optional<QString>; ///< Nothing for a field of another group; empty when there is nothing to say.

/// The labels from here on are the values of the accessories.
constexpr int kAccessoryLabels = 1000;

constexpr int kGrilleText = 11520;
constexpr int kJointText = 11710;
constexpr int kInternalText = 11505;

QString Text(int number)
{
    return PrintText(TextId{number});
}

QString TextIf(bool condition, int number)
{
    return condition ? Text(number) : QString();
}

bool Has(const Box* holder, int accessory, int value)
{
    return holder && holder->GetValAccessorio(accessory) == value;
}

// A missing holder and one that is a mere opening both count as having no damper.
bool HasDamper(const Box* holder)
{
    return holder && !holder->IsOpeningOnly();
}

bool HasGrille(const Box* holder)
{
    return holder && holder->Has(holder->OwnAccessories().grille);
}

// Gives an empty text for a holder without a damper, so callers may pass a null sub-damper.
QString Describe(const Box* holder, const QString& text)
{
    return HasDamper(holder) ? DescribeDamper(*holder, text, holder->m_portataDim) : QString();
}

QString PressureDrop(Box& box, AirLine line)
{
    return Text(100440).replace("(V1)", Format("%.1f", box.GetPressureDrop(line)));
}

// The text number for the box's own damper. For a three-way box it depends on whether the return
// section stands before it: with PosRipresa 2 and the box at 5 it is 100437, without a return
// section 100435.
int OwnDescription(const Box& box, bool brief)
{
    if (box.Is(OneWayMixingBox))
        return brief ? 101055 : 101050;
    if (box.Is(TwoWayMixingBox))
        return brief ? 100335 : 100438;
    const int returnIndex = box.Offer().unit.PosRipresa;
    return returnIndex != kNoSection && returnIndex < box.GetPosition() ? 100437 : 100435;
}

QString DescribeRecirculationDamper(Box& box)
{
    if (!box.m_pCamera3)
        return {};
    // Called for its effect, as the result is dropped: m_dpRipresa is read just after. The order
    // of the two replacements matters too: (V5) must be filled before (V6) is renamed to (V5), or
    // both would show the pressure drop.
    box.GetPressureDrop();
    // In this text the pressure drop takes the place of the measure, and that the place of the face.
    return Describe(box.m_pCamera2.get(),
                    Text(99080).replace("(V5)", Format("%.1f", box.m_dpRipresa)).replace("(V6)", "(V5)"));
}

QString Summary(Box& box)
{
    QString text;
    // The second sub-damper is tested first, since a box that has it has the first one too and
    // would pass for a two-way box.
    if (box.m_pCamera3)
        text = Text(105210).replace("(V1)", TextIf(HasDamper(box.m_pCamera2.get()), 105230));
    else if (box.m_pCamera2)
        text = Text(105200).replace("(V1)", TextIf(HasDamper(&box), 105220));
    else
        text = Text(HasDamper(&box) ? 105180 : 105190);
    // Without a grille the placeholder becomes empty, and trimming removes the space it would
    // leave at either end.
    return text.replace("(V5)", TextIf(HasGrille(&box) || HasGrille(box.OutdoorDamper()), kGrilleText)).trimmed();
}

// An empty string claims the field and prints as blank, whereas the default answer holds nothing
// and lets GetReportField ask the next group.
Answer DescriptionField(Box& box, int field)
{
    switch (field) {
    case 1:
    case 501: return Describe(&box, Text(OwnDescription(box, field == 501)));
    case 2:
    case 502:
        // Fields 2 and 502 speak of the first sub-damper and stay blank for any box that is not
        // two-way; 502 picks another text, as 501 does for the box's own damper.
        return box.Is(TwoWayMixingBox) ? Describe(box.m_pCamera2.get(), Text(field == 502 ? 100432 : 100435)) : "";
    case 4: return Describe(&box, Text(99070));
    case 5: return DescribeRecirculationDamper(box);
    case 6: return Describe(box.m_pCamera3.get(), Text(99090));
    case 11: return Has(&box, acc::DamperKind, val::NoDamper) ? "" : PressureDrop(box, AirLine::Supply);
    case 41: return Has(&box, acc::SecondDamperKind, val::NoSecondDamper) ? "" : PressureDrop(box, AirLine::Return);
    // Has two meanings: without a second sub-damper it repeats field 4, with one it is the supply
    // pressure drop, given only if the box's own opening has a damper.
    case 611:
        if (!box.m_pCamera3)
            return DescriptionField(box, 4);
        return HasDamper(&box) ? PressureDrop(box, AirLine::Supply) : "";
    case 102000: return Summary(box);
    default: return {};
    }
}

QString PositionText(const Box& box)
{
    // A box that is only an opening has no damper position to print, so it is sent to the default
    // case.
    switch (HasDamper(&box) ? box.DamperPosition() : kNoAccessory) {
    case val::DamperOnTop: return Text(91085);
    case val::DamperOnEnd:
    case val::DamperOnWholeEnd: return Text(91080);
    case val::DamperOnSide: return Text(91086);
    case val::DamperOnBottom: return Text(91087);
    default: return {};
    }
}

// Looks up the pair formed by the box's own position and that of its first sub-damper. End with
// top gives 91070; a pair not in the table, such as top with top, gives an empty text.
QString ArrangementText(const Box& box)
{
    struct Arrangement {
        int recirculation;
        int outdoor;
        int text;
    };
    constexpr Arrangement kArrangements[] = {
        {val::DamperOnEnd, val::SecondDamperOnTop, 91070},  {val::DamperOnTop, val::SecondDamperOnEnd, 91075},
        {val::DamperOnSide, val::SecondDamperOnEnd, 91076}, {val::DamperOnEnd, val::SecondDamperOnSide, 91077},
        {val::DamperOnSide, val::SecondDamperOnTop, 91078}, {val::DamperOnTop, val::SecondDamperOnSide, 91079}};
    // The table knows only one kind of end position, so a damper over the whole end is looked up
    // as an ordinary one.
    const int own = box.DamperPosition() == val::DamperOnWholeEnd ? val::DamperOnEnd : box.DamperPosition();
    for (const Arrangement& entry : kArrangements)
        if (entry.recirculation == own && Has(box.m_pCamera2.get(), acc::SecondDamperPosition, entry.outdoor))
            return Text(entry.text);
    return {};
}

// Callers pass null to say that the field does not apply to this kind of box, which gives the same
// empty text as a holder without a joint.
QString JointText(const Box* holder, bool withSize)
{
    if (!holder || !holder->Has(holder->OwnAccessories().joint))
        return {};
    return Text(kJointText) + (withSize ? Format(" %s mm", holder->Damper().sizeText) : QString());
}

QString InternalText(const Box* holder)
{
    return TextIf(Has(holder, acc::SecondDamperKind, val::InternalSecondDamper), kInternalText);
}

Answer PartsField(Box& box, int field)
{
    constexpr int kLargestSmallSize = 4;
    const bool threeWay = box.Is(ThreeWayMixingBox);
    // Fields 10380 and 12380 share this condition, so the grille's text and its mark appear
    // together or not at all.
    const bool grilleOnDamper = threeWay && HasGrille(&box) && HasDamper(&box);
    switch (field) {
    case 3: return PositionText(box);
    case 31: return ArrangementText(box);
    // The joint of the box's own damper is printed here for a one-way or two-way box, but under 25
    // and 259 for a three-way one. The longer number of each pair adds the size.
    case 23:
    case 239: return JointText(threeWay ? nullptr : &box, field == 239);
    case 24: return JointText(box.m_pCamera2.get(), false);
    case 25:
    case 259: return JointText(threeWay ? &box : nullptr, field == 259);
    case 26:
    case 269: return JointText(box.m_pCamera3.get(), field == 269);
    // Fields 50 and 52 both ask the box itself, but through different accessories: DamperKind
    // here, SecondDamperKind there.
    case 50: return TextIf(Has(&box, acc::DamperKind, val::InternalDamper), kInternalText);
    case 51: return InternalText(box.m_pCamera2.get());
    case 52: return InternalText(&box);
    case 53: return InternalText(box.m_pCamera3.get());
    // Size 4 still takes text 98405, size 5 takes 98406. When the condition fails the text is
    // empty and the replacement has nothing to do.
    case 10380:
        return TextIf(grilleOnDamper, box.Offer().unit.IDMacchina > kLargestSmallSize ? 98406 : 98405)
            .replace("(V1)", box.Damper().sizeText);
    case 11380: return HasGrille(box.OutdoorDamper()) ? "1" : "";
    case 12380: return grilleOnDamper ? "1" : "";
    default: return {};
    }
}

Answer MaterialField(Box& box, int field)
{
    constexpr int kGalvanisedDampers = 2;
    constexpr int kAluminium = 16830;
    constexpr int kGalvanised = 16810;
    constexpr int kStainless = 16820;
    const int material = box.GetDamperMaterial();
    switch (field) {
    // The box's own damper counts only without a second sub-damper; in a box with three, the two
    // sub-dampers decide.
    case 65: {
        const bool anyDamper =
            (!box.m_pCamera3 && HasDamper(&box)) || HasDamper(box.m_pCamera2.get()) || HasDamper(box.m_pCamera3.get());
        return TextIf(material == kGalvanisedDampers && anyDamper, 131370);
    }
    case 1006: // the frame
    case 1007: // the blades
        // Material 2 has a galvanised frame but aluminium blades, so its blades must be caught
        // here, before the next test takes material 2 as galvanised throughout.
        if (IsOneOf(material, 1, 5, 6) || (material == kGalvanisedDampers && field == 1007))
            return Text(kAluminium);
        // Material 4 is stainless; a number outside 1 to 6 gives an empty text.
        return IsOneOf(material, 2, 3) ? Text(kGalvanised) : TextIf(material == 4, kStainless);
    default: return {};
    }
}

/// Four runs of three fields: for the box, its first and its second sub-damper.
Answer FigureField(Box& box, int field)
{
    using Figure = QString (*)(const Box&);
    constexpr std::pair<int, Figure> kRuns[] = {
        {1003, [](const Box& holder) { return holder.Damper().sizeText; }},
        {1008, [](const Box& holder) { return QString::number(WholePart(holder.Damper().airFlow)); }},
        {1011, [](const Box& holder) { return Format("%.2f", holder.DamperVelocity()); }},
        {1014, [](const Box& holder) { return DescribeDamperDrive(holder); }}};
    // The order matches the three fields of each run. Field 1012 lies in the run from 1011 at
    // offset 1, so it is the velocity at the first sub-damper; a missing sub-damper prints as
    // blank.
    const std::array holders{&box, box.m_pCamera2.get(), box.m_pCamera3.get()};
    for (const auto& [first, figure] : kRuns)
        if (field >= first && field < first + std::ssize(holders))
            return holders[field - first] ? figure(*holders[field - first]) : QString();
    return {};
}

/// The accessories of the sub-dampers, which a layout cannot ask for by a label.
Answer AccessoryField(Box& box, int field)
{
    const auto chosen = [](const Box* holder, int accessory) {
        return holder ? holder->GetAccessorioText({accessory, true}) : QString();
    };
    // Fields 61 to 64 index this list, as the accessory numbers are not consecutive: 61 asks for
    // 36, 62 for 38.
    constexpr std::array kOfSupplySide{36, 38, 39, 40};
    if (field >= 61 && field <= 64)
        return chosen(box.m_pCamera3.get(), kOfSupplySide[field - 61]);
    // The accessory number is the field less 1000: 1038 asks the outdoor damper for accessory 38.
    // The fields below reach the same accessory as 1138, less 1100.
    if (IsOneOf(field, 1038, 1039, 1125, 1218, 1221, 1251, 1269, 1349))
        return chosen(box.OutdoorDamper(), field - kAccessoryLabels);
    if (IsOneOf(field, 1138, 1139, 1140))
        return chosen(box.OutdoorDamper(), field - 1100);
    // Stays blank not only without a first sub-damper but also when that is a mere opening.
    if (IsOneOf(field, 1126, 1223, 1270))
        return HasDamper(box.m_pCamera2.get()) ? chosen(box.m_pCamera2.get(), field - kAccessoryLabels) : "";
    if (field == 11250)
        return HasDamper(&box) ? chosen(&box, acc::SecondDamperControl) : "";
    return {};
}

Answer GeneralField(Box& box, int field)
{
    // A lambda, so that the energy class is calculated only for the two fields that print it and
    // not each time this group is asked. The input is a fraction: 0.25 prints as 25.00%.
    const auto share = [&] {
        return Format("%.2f%%", 100 * CalcoloClasseEnergetica(box.Offer()).inputs.recirculation);
    };
    switch (field) {
    case 778: return Text(90852) + ": " + share();
    case 7788: return share();
    case 1000: return Text(167950);
    case 1001: return Text(167970);
    case 1002: return Text(167980);
    case 1017: return Text(167960);
    case 9001: return box.Offer().unit.NUMEROSERIE;
    default: return {};
    }
}

} // namespace

// The old pages go first, so a series that fails the check is left with none of them, and the base
// class is then not asked to choose.
bool CCamereMiscela::SelectReportTemplate()
{
    Report().pages.clear();
    return CheckReportSeries() && CBaseSect::SelectReportTemplate();
}

QString CCamereMiscela::GetReportField(int field)
{
    // The field is mapped before any group sees it, so the numbers in the groups are the mapped
    // ones.
    field = MapReportField("CAMERAMISCELA", field);
    // The first group with an answer wins. An empty answer is turned into a space and still ends
    // the search; only a field that no group claims reaches the base class.
    for (const auto group : {DescriptionField, PartsField, MaterialField, FigureField, AccessoryField, GeneralField})
        if (const Answer answer = group(*this, field))
            return answer->isEmpty() ? QStringLiteral(" ") : *answer;
    return CBaseSect::GetReportField(field);
}

// Labels 1001 to 1999 are accessories of the box itself: 1038 is the text of accessory 38. The
// limits 1000 and 2000 go to the base class.
QString CCamereMiscela::GetReportLabel(ReportTag tag)
{
    if (tag.number > kAccessoryLabels && tag.number < 2 * kAccessoryLabels)
        return GetAccessorioText({tag.number - kAccessoryLabels, tag.optional});
    return CBaseSect::GetReportLabel(tag);
}
