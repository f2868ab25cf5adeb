// The fan's data sheet: which topic answers a field, and the fields of the working point and of the fan's name.

#include "sections/fans/report/fan_fields.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "core/units.h"
#include "model/offer/offer.h"
#include "model/ratings/ecodesign.h"
#include "output/printing/field_table.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"

#include <cmath>

using print_fields::Text;
using print_fields::TextIf;
using print_fields::TextOf;

namespace fan_fields {

namespace {

/// Refers the reader to the note on certified data.
const QString kCertificationMark = QStringLiteral("(*)");

int FansSharingFlow(const CVentMandata& fan)
{
    // Never below 1, so callers can divide by it. A twin fan counts as 1 here, since `doppio` is
    // handled separately by the callers that need it.
    return fan.IsFanWall() ? std::max(fan.nVentTot, 1) : 1;
}

double OutletVelocity(const RISVENT& chosen)
{
    constexpr double kAirDensity = 1.204;
    // From dynamic pressure p = density * v² / 2: a pressure of 60.2 gives the root of 100, or 10
    // m/s. A negative pressure is taken as 0, as its root would not be a number.
    return std::sqrt(2 * std::max(chosen.dynamicPressure, 0.0) / kAirDensity);
}

/// In %: static for a plug fan, which has no use of its outlet velocity.
double Efficiency(const CVentMandata& fan)
{
    return fan.WantsPlugFan() ? fan.m_RisVent.staticEfficiency : fan.m_RisVent.totalEfficiency;
}

double RequestedPressure(const CVentMandata& fan)
{
    // The pressure asked of the fan: an addition of 50, a useful pressure of 300 and internal
    // losses of 450 make 800.
    return fan.request.pressAgg + fan.request.staUtile + fan.GetPerditeInterne();
}

QString EfficiencyText(const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    const QString text = FormatNumber(fan.EfficiencyOf(chosen), 2);
    if (!fan.IsMadeBy(FanMaker::EbmPapst))
        return text;
    // Scales the static efficiency by the share of the total pressure that was really asked for:
    // 60 % at a total of 1000 becomes 48 % for a request of 800. Just ebm-papst fans print this
    // second figure.
    const double atRequest = SafeDivide(chosen.staticEfficiency, chosen.totalPressure) * RequestedPressure(fan);
    return Format("%s / %s", text, FormatNumber(atRequest, 2));
}

QString SfpClassText(const CVentMandata& fan)
{
    const double sfp = CalcolaSFP(fan, SfpKind::Current);
    const double factor = SfpUnit().factor;
    // The class is always worked out from the value times 1000, whatever unit the sheet prints.
    // The figure follows the unit: 1.25 prints as "1250" with a factor of 1000, and as "1.25" with
    // a factor of 1.
    return Format("%d/%.*f", GetClasseSFP(sfp * 1000), factor > 1 ? 0 : 2, sfp * factor);
}

/// The overall efficiency of the fan on its own sheet: its air power over the electric input that the sheet prints, so
/// that a fan sold for the mains counts no inverter here, where the unit's Ecodesign sheet counts the one it needs.
QString EcodesignField(CVentMandata& fan, int field)
{
    if (fan.Offer().GetLivelloErp() == 0)
        return {};
    // Three fields make one row: 1376 is its label, 1377 the figure and 1378 the percent sign. All
    // three are blank when the offer's level is 0, so no label is left without a figure.
    if (field != 1377)
        return field == 1376 ? Text(911093) : "%";
    return Format("%.1f", 100 * OverallEfficiency(fan));
}

QString FlowText(const CVentMandata& fan, double flow)
{
    // A flow of zero or less prints nothing rather than a zero.
    return flow > 0 ? AirFlowFigure(flow, fan.Offer().unit.UMPORTATA) : QString();
}

QString FansAndShare(const CVentMandata& fan, int decimals)
{
    // A wall shares the flow evenly, so 4 fans have 25.0 each at one decimal. Otherwise the count
    // is 1 or 2 and the share is the one entered in the request.
    const int count = fan.IsFanWall() ? FansSharingFlow(fan) : 1 + fan.request.doppio;
    return Format("%d / %.*f%", count, decimals, fan.IsFanWall() ? 100.0 / count : fan.request.perc);
}

QString PressureSum(double pressure, int addition)
{
    // An addition of zero or less is left out: 300 and 50 give "300+50", 300 and 0 give "300".
    return addition > 0 ? Format("%d+%d", pressure, addition) : Format("%d", pressure);
}

QString DutySentence(const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    // The order of the values has to match the text's placeholders. A twin fan's flow is halved
    // and marked, so 10000 reads as "2x" and 5000; a plug fan gives the sound power at its inlet
    // instead of the general one.
    return Text(103280,
                {Whole(chosen.speed),
                 FormatNumber(fan.WantsPlugFan() ? chosen.soundPowerInletA : chosen.soundPowerA, 1),
                 Format("%.2f", Efficiency(fan)), Doubled(fan, Whole(fan.duty.portata / (1 + fan.request.doppio))),
                 PressureSum(fan.request.staUtile, fan.request.pressAgg), Format("%d", chosen.staticPressure)});
}

QString PressureSentence(const CVentMandata& fan)
{
    QString text = Text(103285);
    // These three placeholders are filled by name, so their place in the translated sentence does
    // not matter.
    ReplacePlaceholder("(V7)", text, Whole(fan.m_RisVent.dynamicPressure));
    ReplacePlaceholder("(V8)", text, Whole(fan.m_RisVent.totalPressure));
    ReplacePlaceholder("(V9)", text, Doubled(fan, FormatNumber(fan.m_RisVent.absorbedPower, 2)));
    return text;
}

/// Says whether the fan was chosen for a wet or a dry cooling coil.
QString CoilNote(const COffer& offer)
{
    for (const CBaseSect* section : offer.Sections(true)) {
        const auto* coil = dynamic_cast<const CBatteriaSect*>(section);
        // The first cooling coil decides and the search ends there; other sections give a null
        // cast and are passed over. Condensate is rounded before the comparison, so 0.996 counts
        // as 1 and takes 105566, the same text as a unit without a cooling coil.
        if (coil && COffer::IsBatteriaFredda(coil))
            return Text(RoundDecimals(coil->Condensa, 2) < 1 ? 105565 : 105566);
    }
    return Text(105566);
}

QString TypeText(const CVentMandata& fan)
{
    // The last number, 93240, is the text for a fan type that is not in the list.
    const QString type = TextOf(fan.GetValAccessorio(acc::FanType),
                                {{val::ForwardFan, 93220}, {val::PlugFan, 507196}, {val::AirfoilFan, 507248}}, 93240);
    return fan.request.doppio ? Text(12440) + " - " + type : type;
}

QString ModelText(const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    const QString& model = fan.WantsPlugFan() ? chosen.modelName : chosen.description;
    return fan.IsMadeBy(FanMaker::Comefri) ? model.trimmed() + ' ' + chosen.seriesCode.trimmed() : model;
}

QString FullDesignation(const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    switch (fan.request.marca) {
    case FanMaker::Comefri:
        if (!fan.WantsPlugFan())
            return chosen.description;
        // A Comefri plug fan's name is put together from its parts, with "PTE" shortened to "TE":
        // that circuit code with diameter 500 and series code X gives "TE 500 X".
        return Format("%s %d %s", chosen.circuitCode.trimmed().replace("PTE", "TE"), fan.diametro,
                      chosen.seriesCode.trimmed());
    case FanMaker::ZiehlAbegg:
    case FanMaker::EbmPapst: return chosen.modelName.trimmed();
    case FanMaker::Nicotra: return chosen.description.trimmed();
    default: return chosen.fanCode.trimmed();
    }
}

QString MakerName(FanMaker maker)
{
    switch (maker) {
    case FanMaker::Comefri: return "Comefri";
    case FanMaker::Gebhardt: return "Nicotra";
    case FanMaker::ZiehlAbegg: return "Ziehl-Abegg";
    case FanMaker::EbmPapst: return "EBM";
    default: return {};
    }
}

QString AtexText(const CVentMandata& fan)
{
    if (!fan.Has(acc::FanMotorKind, val::AtexMotor))
        return {};
    if (fan.IsMadeBy(FanMaker::Gebhardt))
        return Text(fan.IsPlugFan() ? 99582 : 99580);
    // Just Gebhardt and Comefri have a text for this motor, and Comefri not for its plug fans;
    // everything else stays blank.
    return TextIf(fan.IsMadeBy(FanMaker::Comefri) && !fan.IsPlugFan(), 99581);
}

QString TypeSentence(const CVentMandata& fan)
{
    if (fan.WantsPlugFan())
        return Text(131050, {fan.m_RisVent.fanCode});
    return Text(105560, {Text(fan.duty.ripresa ? 105570 : 105580),
                         Text(fan.Has(acc::FanType, val::ForwardFan) ? 105600 : 105590), PoleText(fan),
                         Format("%.2f", fan.infoMotore.kw), fan.m_RisVent.modelName.trimmed()});
}

} // namespace

QString Doubled(const CVentMandata& fan, const QString& value)
{
    return fan.request.doppio ? "2x" + value : value;
}

QString Whole(double value)
{
    return FormatNumber(RoundDecimals(value, 0), 0);
}

// A number without a case here gives no answer, and GetReportField asks the next topic. An empty
// text is an answer: the field is known but has nothing to print for this fan.
Answer DutyField(CVentMandata& fan, int field)
{
    const RISVENT& chosen = fan.m_RisVent;
    const COffer& offer = fan.Offer();
    const bool isEbm = fan.IsMadeBy(FanMaker::EbmPapst);
    switch (field) {
    case 1: return GroupedNumber(fan.duty.portata);
    case 2: return PressureSum(fan.request.staUtile, fan.GetPerditeInterne());
    case 3: return Whole(fan.GetPerditeInterne());
    case 4: return Whole(chosen.totalPressure);
    case 5: return Text(93260);
    // For ebm-papst the power is multiplied by the static efficiency: 4 kW at 60 % prints 2.40.
    // Field 136 prints the same power unscaled.
    case 6: return Doubled(fan, FormatNumber(chosen.absorbedPower * (isEbm ? chosen.staticEfficiency / 100 : 1), 2));
    case 12: return Whole(chosen.speed);
    case 13:
    case 41: return Whole(chosen.dynamicPressure);
    case 18: return Whole(chosen.maxSpeed);
    case 29: return Text(93180);
    case 62: return Whole(RequestedPressure(fan));
    case 63: return EfficiencyText(fan);
    case 64: return FormatNumber(OutletVelocity(chosen), 1);
    case 65: return Whole(fan.duty.tempAria);
    case 66: return Whole(offer.unit.ALTITUDINE);
    case 69: return Whole(chosen.nozzlePressure);
    // Field 91 is the flow of one fan in a wall, field 910 that of the whole wall. For a single or
    // twin fan the two are equal.
    case 70: return Text(isEbm ? 93111 : 93110);
    case 72: return Text(isEbm ? 93122 : 93130);
    case 91: return FlowText(fan, fan.duty.portata / FansSharingFlow(fan));
    case 910: return FlowText(fan, fan.duty.portata);
    case 100: return DutySentence(fan);
    case 101: return PressureSentence(fan);
    case 103: return CoilNote(offer);
    case 104: return TextIf(isEbm, 105567);
    case 111: return FansAndShare(fan, 1);
    case 911: return FansAndShare(fan, 0);
    case 136: return Format("%.1f", chosen.absorbedPower);
    // Field 1370 is field 137 for plug fans alone: others stop at the blank, plug fans fall
    // through to the figure. Fields 1371 and 1372, its label and unit, follow the same condition.
    case 1370:
        if (!fan.WantsPlugFan())
            return QString();
        [[fallthrough]];
    // What the fan draws as built: the second figure adds an inverter's losses even to a fan on the mains.
    case 137: return Format("%.2f", RoundDecimals(fan.electrics.absorbedPower / FansSharingFlow(fan), 2));
    case 1371: return TextIf(fan.WantsPlugFan(), 102302);
    case 1372: return fan.WantsPlugFan() ? "kW" : "";
    case 145: return Format("%.2f  %s", CalcolaSFP(fan) * SfpUnit().factor, SfpUnit().label);
    case 146: return SfpClassText(fan);
    case 1376:
    case 1377:
    case 1378: return EcodesignField(fan, field);
    case 147: return chosen.erpYear >= 1 ? Format("%s %d", Text(80201), chosen.erpYear) : QString();
    case 185: {
        // The factor is printed for a Ziehl-Abegg plug fan whose value is above 0; any other fan
        // shows a dash.
        const bool hasNozzle = fan.WantsPlugFan() && fan.IsMadeBy(FanMaker::ZiehlAbegg) && chosen.kFactor > 0;
        return hasNozzle ? Format("%.2f", chosen.kFactor) : "-";
    }
    // Half the panel's thickness, so 50 prints as 25.00. Dividing by 2.0 keeps the half of an odd
    // thickness.
    case 10051: return Format("%.2f", offer.GetSpessPannPos() / 2.0);
    case 11373: return Format("%.2f", offer.GetVelAria(fan.GetPosition()));
    case 102003: return Text(105630, {Whole(fan.duty.portata), Whole(fan.request.staUtile)});
    case 1020000: return Format("%.2f m/s", OutletVelocity(chosen));
    case 1020001: return Format("%.2f", OutletVelocity(chosen));
    default: return std::nullopt;
    }
}

Answer DesignationField(CVentMandata& fan, int field)
{
    const QString& model = fan.m_RisVent.modelName;
    const FanDimensions& size = fan.dimensions;
    const bool isPlug = fan.WantsPlugFan();
    const bool isCertified = fan.Offer().unit.EUROVENT;
    switch (field) {
    // A model name with "AT" anywhere in it is printed as it stands, otherwise the diameter takes
    // its place.
    case 9: return model.contains("AT") ? model : Whole(fan.diametro);
    case 10: return TypeText(fan);
    case 20: return Text(fan.duty.ripresa ? 556982 : 556981);
    case 23: return Text(isPlug ? 93002 : 93001);
    case 40: return ModelText(fan);
    case 140:
        // When one side of the outlet is 0 the other stands for both: a width of 0 and a height of
        // 400 give "400 x 400".
        return Format("%d x %d", size.lBocca ? size.lBocca : size.aBocca, size.aBocca ? size.aBocca : size.lBocca);
    case 188: return TextIf(isCertified && fan.m_noEurovent, 65530);
    case 255: return FullDesignation(fan);
    case 256: return isCertified && !fan.IsMadeBy(FanMaker::EbmPapst) ? kCertificationMark : QString();
    case 257: return Text(93065) + (isCertified ? ' ' + kCertificationMark : QString());
    // Same count as field 1000, which a plug fan prints too.
    case 496: return isPlug ? QString() : Whole(1 + fan.request.doppio);
    case 912: return Text(fan.IsNotPlugFan() ? 12110 : 12120);
    case 1000: return Whole(1 + fan.request.doppio);
    case 1009: return Text(fan.duty.ripresa ? 168220 : 168210);
    case 2550: return AtexText(fan);
    case 2551: return MakerName(fan.request.marca);
    case 2552: return fan.IsFanWall() ? Format(Text(93063), fan.nVentTot) : QString();
    case 2553: return TextIf(fan.IsFanWall(), 93064);
    case 4567:
        return !fan.IsPlugFan() ? "/bpr_fan_centrif.bmp" : fan.IsECFan() ? "/bpr_fan_ebm.bmp" : "/bpr_fan_plugfan.bmp";
    case 9001: return fan.Offer().unit.NOMESERIEMAC;
    case 102000: return TypeSentence(fan);
    case 102001: return TextIf(!isPlug, 105610);
    case 102002: return TextIf(!isPlug, 105620);
    case 103290: return TextIf(!isPlug, 103290);
    case 105568: return TextIf(isCertified, 105568);
    default: return std::nullopt;
    }
}

} // namespace fan_fields

QString CVentMandata::GetReportField(int field)
{
    using namespace fan_fields;
    // The layout's number is translated before any topic sees it, so the cases in the topics refer
    // to the mapped numbers.
    field = MapReportField("VENTMANDATA", field);
    // The first topic to answer wins. A number given to two topics would be printed by the earlier
    // one in this list, and the later case never reached.
    for (const auto topic : {DutyField, DesignationField, MotorField, SoundField, DriveField, FittingField}) {
        if (const Answer text = topic(*this, field))
            return text->isEmpty() ? " " : *text;
    }
    return CBaseSect::GetReportField(field);
}

QString CVentMandata::GetReportLabel(ReportTag tag)
{
    constexpr int kLastAccessory = 1000;
    // Tag 1000 still names an accessory; 0 and 1001 go to the base class.
    return tag.number != 0 && tag.number <= kLastAccessory ? GetAccessorioText(tag) : CBaseSect::GetReportLabel(tag);
}
