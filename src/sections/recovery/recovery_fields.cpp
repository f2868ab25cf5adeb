/*
 * Turns the figures of a heat recovery section into text for its reports: numbers at the offer's
 * display precision, texts by number, and complete lines on dampers, filter and heaters. Functions
 * that return a string give a blank where there is nothing to print. Those that return a Field
 * give no value for a field number they do not know, so that the caller can look elsewhere. The
 * damper fields are built in layers: OuterDamperField picks the damper and uses DamperLine, TextIf
 * and ServoText, and DamperLine in turn uses FlowText and FlowUnit.
 */
#include "sections/recovery/recovery_fields.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/units.h"
#include "core/user.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/ratings/energy_class.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/damper_texts.h"
#include "sections/filters/filter_fields.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/standard_unit_heaters.h"

#include <algorithm>

using filter_fields::Fill;
using filter_fields::If;
using filter_fields::kBlank;

namespace recovery_fields {

constexpr TextId kNotAvailable{104410};
constexpr TextId kElectricHeater{10240};

QString Temperature(double value)
{
    return FormatNumber(value, GetDecimals(2, DecimalsOf::Temperature));
}

QString Humidity(double value, int decimals)
{
    return FormatNumber(value, GetDecimals(decimals, DecimalsOf::Humidity));
}

QString Whole(double value)
{
    return Format("%.0f", value);
}

QString DropOrNone(double drop)
{
    // The test is on the unrounded value: exactly 0 prints the "not available" text, while a drop
    // of 0.4 still prints as "0".
    return drop != 0 ? Whole(drop) : PrintText(kNotAvailable);
}

QString FlowText(const CRecuperatoreSect& section, double flow)
{
    return AirFlowFigure(flow, section.Offer().unit.UMPORTATA);
}

QString FlowUnit(const CRecuperatoreSect& section)
{
    const UnitOfMeasure* unit = FindUnitOfMeasure(section.Offer().unit.UMPORTATA);
    // An unknown unit number gives no unit to read a label from, so the label falls back on the
    // unit in which flows are held.
    return unit ? unit->label : QStringLiteral("m³/h");
}

QString Text(int id)
{
    return PrintText(TextId{id});
}

QString TextOr(const TextNumbers& table, int value, const QString& otherwise)
{
    return table.contains(value) ? TextOf(table, value) : otherwise;
}

QString TextIf(const CBaseSect& section, int accessory, int value, int text)
{
    return If(section.GetValAccessorio(accessory) == value, Text(text));
}

QString DamperLine(CRecuperatoreSect& section, const CSerrandeSect& holder, int text)
{
    if (!holder.Exists())
        return kBlank;
    const infoSerranda& damper = holder.Damper();
    const catalogue::DamperMaterial* material = catalogue::FindDamperMaterial(holder.GetDamperMaterial());
    // At least one, because the flow is divided by it below: 6000 m³/h over 2 dampers prints 3000
    // for each, and a count of 0 is treated as 1.
    const int count = std::max(damper.count, 1);
    // A recirculation damper prints a drop of 0.0; its pressure drop is not looked up.
    const double drop = holder.IsRecirculation() ? 0 : section.GetDamperDrop(holder);
    // The values are matched to the text by position, so the empty strings must stay: they hold
    // the places of values that this line does not give. A damper without a known material leaves
    // its place empty too.
    return Fill(TextId{text}, {material ? PrintText(material->reportText).trimmed() : QString(), damper.transposedText,
                               QString(), FlowText(section, damper.airFlow / count), FlowUnit(section), QString(),
                               DamperCountText(count), Format("%.1f", RoundDecimals(drop, 1))});
}

QString ServoText(const CSerrandeSect& damper)
{
    switch (damper.Servo()) {
    case ServoKind::OnOff: return Text(12245);
    case ServoKind::Modulating: return Text(12246);
    case ServoKind::SpringReturn: return Text(12242);
    case ServoKind::ThreePoint: return Text(12243);
    case ServoKind::OnOff230: return Text(12244);
    case ServoKind::ThreePoint230: return Text(12248);
    // A damper without a drive ends here, as does any kind not listed above.
    default: return kBlank;
    }
}

QString FilterDropLine(CRecuperatoreSect& section, int field)
{
    if (!section.HasInnerFilter())
        return kBlank;
    CFiltriACellaRec& filter = section.m_filtroRec;
    // GetPressureDrop has to run before the clean and dirty values are read, since they are
    // members of the same filter that the call brings up to date.
    const QString design = Format("%.0f", filter.GetPressureDrop());
    const QString clean = Format("%.0f", filter.DpInizialeFiltro);
    const QString dirty = Format("%.0f", filter.DpFinaleFiltro);
    switch (field) {
    case 100: return Fill(TextId{80210}, {clean});
    case 110: return Fill(TextId{80220}, {design});
    case 120: return Fill(TextId{80230}, {dirty});
    // Any field number other than the three above gets the combined line.
    default: return Fill(TextId{90863}, {clean, design, dirty});
    }
}

Field OuterDamperField(CRecuperatoreSect& section, int field, bool first)
{
    const CSerrandeSect& damper = first ? section.FirstDamper() : section.ThirdDamper();
    // The same question has one field number for each damper. For the joint, 32 matches when
    // `first` is true and 41 when it is false; 41 asked of the first damper matches nothing.
    const auto is = [&](int ofFirst, int ofThird) { return field == (first ? ofFirst : ofThird); };
    const struct {
        int ofFirst, ofThird, accessory, value, text;
    } fittings[]{
        {32, 41, acc::RecoveryDamperJoint, val::RecoveryDamperJoint, 11540},
        {50, 51, acc::RecoveryDamperKind, val::InternalRecoveryDamper, 11505},
        {7896, 7897, acc::RecoveryDamperGrille, val::RecoveryDamperGrille, 11520},
        {333, 413, acc::RecoveryDamperControl, val::RecoveryDamperManual, 11560},
        {335, 415, acc::RecoveryDamperMesh, val::RecoveryDamperMesh, 12235},
        {336, 416, acc::RecoveryDamperHood, val::RecoveryDamperHood, 131430},
        {337, 418, acc::RecoveryDamperSeal, val::SealedRecoveryDamper, 11591},
    };
    // A matching row settles the field even when the accessory is not fitted: the answer is then a
    // blank, not an empty Field, so the caller stops searching.
    for (const auto& fitting : fittings) {
        if (is(fitting.ofFirst, fitting.ofThird))
            return TextIf(damper, fitting.accessory, fitting.value, fitting.text);
    }
    if (is(30, 39))
        return DamperLine(section, damper, 103270);
    // The explicit Field is needed because a QString and std::nullopt have no common type for the
    // conditional.
    return is(334, 414) ? Field(ServoText(damper)) : std::nullopt;
}

QString DampersSentence(CRecuperatoreSect& section, bool three)
{
    // One outer damper with a grille is enough to mention it; the recirculation damper does not
    // count.
    const bool grille = std::ranges::any_of(section.m_serrande.Outer(), [](const CSerrandeSect* damper) {
        return damper->Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille);
    });
    return Fill(TextId{105530},
                {three ? "3" : "2", three ? Text(105540) : QString(), grille ? Text(11520) : QString()});
}

QString EnergyClassRatio(CRecuperatoreSect& section)
{
    // The whole energy class calculation of the offer runs to obtain this one input of it.
    return Format("%.2f", CalcoloClasseEnergetica(section.Offer()).inputs.recoveryEfficiency);
}

Field HeaterField(CRecuperatoreSect& section, int field)
{
    COffer& offer = section.Offer();
    const StandardUnitHeaters& heaters = offer.UnitState<StandardUnitHeaters>();
    switch (field) {
    case 5003: return Format("%.1f", offer.unit.TEMPINVESTERNA);
    case 5005: return Format("%.1f", heaters.pre.Power());
    case 5006: return Format("%.1f", section.m_tempEsterna);
    case 5007: return Whole(section.m_urEsterna);
    case 5013: return Format("%.1f", section.m_risultato.supplyOutletTemp);
    case 5016: return Format("%.1f", offer.air.afterAntifrost.humidity);
    case 5017: return Whole(offer.air.afterAntifrost.temperature);
    case 5305: return Format("%.1f", heaters.post.Power());
    case 10240: return PrintText(kElectricHeater) + " - PRE";
    case 10241: return PrintText(kElectricHeater) + " - POST";
    // An empty Field, not an empty string: the number belongs to somebody else.
    default: return {};
    }
}

} // namespace recovery_fields
