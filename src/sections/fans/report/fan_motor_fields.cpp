// The data sheet's fields for the fan's motor and its inverter.

#include "sections/fans/report/fan_fields.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/sections/accessory_list.h"
#include "output/printing/field_table.h"
#include "sections/fans/fan_section.h"

using print_fields::Text;
using print_fields::TextIf;

namespace fan_fields {

namespace {

bool IsEbm(const CVentMandata& fan)
{
    return fan.IsMadeBy(FanMaker::EbmPapst);
}

/// The Ziehl-Abegg series whose motor data come from the maker's table.
bool IsZiehlDirect(CVentMandata& fan)
{
    const int series = fan.request.serie;
    // Series 4 and 5 qualify as they are, series 2 just with TIPOFANRHV at 1.
    return fan.IsMadeBy(FanMaker::ZiehlAbegg) &&
           (series == 4 || series == 5 || (series == 2 && fan.GetParameter("TIPOFANRHV") == 1));
}

/// Efficiency classes cover single-speed motors of up to six poles, from 0.75 kW. A standard series' motor is the
/// catalogue model's, whose class is the one chosen on the fan's form at every size.
bool HasEfficiencyClass(const CVentMandata& fan)
{
    if (fan.Offer().modes.m_isTemplateUnit)
        return fan.HasAccessorio(acc::FanMotorClass);
    // `motore` is the index into PoleText's list, where 0, 1 and 2 stand for 2, 4 and 6 poles.
    // From 3 on come 8 poles and the two-speed motors, so changing that list's order would break
    // this test.
    return fan.request.motore <= 2 && fan.infoMotore.kw >= 0.75;
}

QString EfficiencyClass(const CVentMandata& fan)
{
    // The order of the tests matters. ebm-papst comes before the EC fans, which would otherwise
    // make it IE3, and a chosen IE3 comes before the size limit: a motor of 0.55 kW prints IE3 if
    // ordered so, and IE1 otherwise.
    if (IsEbm(fan))
        return "IE4";
    if (fan.IsECFan() || fan.Has(acc::FanMotorClass, val::MotorIe3))
        return "IE3";
    if (!HasEfficiencyClass(fan) || fan.Has(acc::FanMotorClass, val::MotorIe1))
        return "IE1";
    // A motor ordered as IE2 prints IE2, whichever motor kind it is.
    const bool isOtherMotor = !fan.Has(acc::FanMotorKind, val::StandardMotor) && fan.HasAccessorio(acc::FanMotorClass);
    return isOtherMotor && !fan.Has(acc::FanMotorClass, val::MotorIe2) ? "IE1" : "IE2";
}

QString PowerText(const CVentMandata& fan)
{
    const DATIMOTORE& motor = fan.infoMotore;
    // A two-speed motor shows both powers, as in "5.50/1.10". A twin fan shows just the first, as
    // "2x5.50", even when a second one is given.
    if (fan.request.doppio || motor.secondKw == 0)
        return Doubled(fan, FormatNumber(motor.kw, 2));
    return FormatNumber(motor.kw, 2) + '/' + FormatNumber(motor.secondKw, 2);
}

QString MotorAndPower(const CVentMandata& fan, bool withClass)
{
    if (IsEbm(fan))
        return PowerText(fan);
    const QString text = fan.infoMotore.code + ' ' + PowerText(fan);
    // A motor outside the classes, such as one of 0.55 kW, is printed with its code and power
    // alone, without an "IE1" in front. Field 11 leaves the class out for every motor.
    if (!withClass || !HasEfficiencyClass(fan))
        return text;
    if (fan.Offer().modes.m_isTemplateUnit)
        return EfficiencyClass(fan) + ' ' + text;
    return (fan.Has(acc::FanMotorKind, val::StandardMotor) ? "IE2 " : "IE1 ") + text;
}

QString ProtectionText(CVentMandata& fan)
{
    // For these series the maker's table supplies the text to print in seriesCode. The test comes
    // first, so that text also takes precedence over the explosion-proof motor's "IP 65".
    if (IsZiehlDirect(fan))
        return fan.m_RisVent.seriesCode;
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg) && fan.Has(acc::FanMotorKind, val::AtexMotor))
        return "IP 65";
    return IsEbm(fan) ? "IP 54" : "IP 55";
}

QString MotorKindText(const CVentMandata& fan)
{
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg))
        return Text(fan.Has(acc::FanMotorKind, val::AtexMotor) ? 12201 : 99435);
    const TextId description = fan.Accessories().Chosen(acc::FanMotorKind).description;
    // A default TextId means that the chosen accessory has no description, so nothing is looked up
    // for it.
    return description == TextId{} ? QString() : PrintText(description);
}

QString CurrentOrDash(double current)
{
    return current == 0 ? "-" : Format("%.2f", current);
}

/// The rows that only a motor on an inverter has.
Answer FrequencyField(const CVentMandata& fan, int field)
{
    const bool isInduction = !IsEbm(fan) && !fan.IsECFan();
    // Numbers from 1500 up are the plug fan's copies of the rows: 1500, 15000 and 17000 repeat 15,
    // 150 and 170. A plug fan with an induction motor fills both sets, a belt-driven one with an
    // inverter just the lower.
    const bool isPlugRow = field >= 1500;
    // Ziehl-Abegg fans and plug fans count as having an inverter even when none is chosen among
    // the accessories.
    const bool hasInverter =
        !fan.Has(acc::FanInverter, val::NoInverter) || fan.IsMadeBy(FanMaker::ZiehlAbegg) || fan.IsPlugFan();
    const auto shown = [&](const QString& text) {
        // Label, figure and unit all pass through here, so a row is either printed whole or left
        // blank. The blank is still an answer, and no other topic is asked.
        return isInduction && (isPlugRow ? fan.IsPlugFan() : hasInverter) ? text : QString();
    };
    switch (field) {
    case 15:
    case 1500: return shown(Whole(fan.electrics.operatingFrequency));
    case 16:
    case 1600: return shown(Whole(fan.electrics.maxFrequency));
    case 150:
    case 15000: return shown(Text(80250));
    case 160:
    case 16000: return shown(Text(80240));
    case 170:
    case 17000: return shown("Hz");
    case 557: return TextIf(isInduction && fan.IsPlugFan(), 30320);
    default: return std::nullopt;
    }
}

/// The limit of the fan: the highest frequency of a plug fan, the highest shaft power of any other.
QString LimitField(const CVentMandata& fan, int field)
{
    const bool isPlug = fan.WantsPlugFan();
    if (isPlug && fan.IsECFan())
        return {};
    // Fields 148, 171 and 1700 are the label, unit and figure of one row, and each picks its side
    // by the same test, so Hz never stands beside a power.
    if (field == 148)
        return Text(isPlug ? 80242 : 80241);
    if (field == 171)
        return isPlug ? "Hz" : "kW";
    return isPlug ? Whole(fan.electrics.maxFrequency) : Format("%.2f", fan.m_RisVent.motorPowerSingle);
}

QString EbmField(const RISVENT& chosen, int field)
{
    switch (field) {
    case 74: return FormatNumber(chosen.soundPowerA, 1);
    case 75: return FormatNumber(chosen.soundPowerOutletA, 1);
    case 76: return "dB(A)";
    case 77: return Text(93081);
    case 78: return Text(93080);
    case 79: return Text(93085);
    case 80: return Format("%.1f", chosen.controlVoltage);
    case 73:
    case 81: return "V";
    // Fields 82 to 85 take four consecutive texts: 82 gives 93095 and 85 gives 93098.
    default: return Text(93095 + field - 82);
    }
}

QString ZiehlField(const CVentMandata& fan, int field)
{
    // An EC fan loses the three rows of the motor current, 175 to 177, but keeps its voltage and
    // its highest current.
    if (!fan.WantsPlugFan() || !fan.IsMadeBy(FanMaker::ZiehlAbegg) || (field >= 175 && field <= 177 && fan.IsECFan()))
        return {};
    const char* current = fan.request.doppio ? "2X%.2f" : "%.2f";
    switch (field) {
    case 172: return Text(3000250);
    case 173: return Whole(fan.m_RisVent.motorVoltage);
    case 174: return "V";
    case 175: return Text(3000251);
    case 176: return Format(current, fan.m_RisVent.motorCurrent);
    case 177: return "A";
    case 178: return Text(3000252);
    // Fields 179 and 1790 both end here with the highest current. As in field 176, a twin fan has
    // the current of one motor marked, as in "2X12.50", not the sum.
    default: return Format(current, fan.m_RisVent.maxCurrent);
    }
}

/// The rated current of a motor that we buy and fit ourselves.
QString OwnMotorCurrentField(const CVentMandata& fan, int field)
{
    const bool comesWithFan =
        fan.IsECFan() || IsEbm(fan) || fan.IsMadeBy(FanMaker::Gebhardt) || fan.IsMadeBy(FanMaker::ZiehlAbegg);
    // Both conditions are needed: a fan from these makers that is not a plug fan still prints the
    // current here.
    if (fan.WantsPlugFan() && comesWithFan)
        return {};
    return field == 1373 ? CurrentOrDash(fan.infoMotore.current) : field == 1374 ? "A" : Text(167100);
}

} // namespace

QString PoleText(const CVentMandata& fan)
{
    static const QStringList poles{"2", "4", "6", "8", "2/4", "4/6", "4/8"};
    // An index outside the list gives an empty text instead of failing. HasEfficiencyClass relies
    // on this order.
    return poles.value(fan.request.motore);
}

Answer MotorField(CVentMandata& fan, int field)
{
    const RISVENT& chosen = fan.m_RisVent;
    const DATIMOTORE& motor = fan.infoMotore;
    const bool isEbm = IsEbm(fan);
    // These ranges are settled before the switch, so for another maker's fan the fields are
    // answered with a blank and go no further.
    if (field >= 73 && field <= 85)
        return isEbm ? EbmField(chosen, field) : QString();
    if ((field >= 172 && field <= 179) || field == 1790)
        return ZiehlField(fan, field);
    if (field >= 1373 && field <= 1375)
        return OwnMotorCurrentField(fan, field);

    switch (field) {
    case 7:
    case 11: return MotorAndPower(fan, field == 7);
    case 68:
    case 117:
    case 1001: return PowerText(fan);
    case 8: return EfficiencyClass(fan);
    case 14:
        if (isEbm)
            return Format("%.0f ..%.0f", chosen.auxPair[0], chosen.auxPair[1]);
        // Ziehl-Abegg's series 1 has no pole count to print and shows a dash.
        return fan.IsMadeBy(FanMaker::ZiehlAbegg) && fan.request.serie == 1 ? "-" : PoleText(fan);
    case 21: return ProtectionText(fan);
    case 54: return MotorKindText(fan);
    case 55: return motor.current != 0 ? "A" : "";
    case 56: return TextIf(motor.current != 0, isEbm ? 167102 : 167100);
    case 57:
        // Fields 55, 56 and 57 are the unit, label and figure of one row and are blank together
        // when the current is 0. For ebm-papst the figure is a pair, the motor's current and the
        // highest one.
        if (motor.current == 0)
            return QString();
        return isEbm ? Format("%.2f / %.2f", motor.current, chosen.maxCurrent) : Format("%.2f", motor.current);
    case 58: return isEbm ? "-" : Format("Ø %.0f", motor.shaftDiameter);
    case 59:
        // A motor that comes with the fan has no rated current of its own: the maker's is printed.
        return IsZiehlDirect(fan) ? Format("%.2f", chosen.nominalCurrent)
                                  : CurrentOrDash(motor.current != 0 ? motor.current : chosen.nominalCurrent);
    case 60: return IsZiehlDirect(fan) ? Whole(chosen.nominalVoltage) : QString();
    // An EC fan's motor is part of the fan, and has no code of our motors.
    case 67: return isEbm ? chosen.description : fan.IsECFan() ? "EC" : motor.code;
    case 71: return fan.GetSupplyText(false);
    case 118: return motor.code;
    case 119: return fan.Has(acc::FanMotorKind, val::AtexMotor) ? "ATEX" : "";
    case 138: return isEbm ? chosen.seriesCode : motor.code;
    // An efficiency that the motor's data do not give is not printed as 0 %.
    case 139: return motor.efficiency > 0 ? Whole(motor.efficiency * 100) : "-";
    case 148:
    case 171:
    case 1700: return LimitField(fan, field);
    case 180: return Text(103286, {Whole(motor.speed)});
    case 181: return Text(131510, {motor.code});
    case 194: return TextIf(fan.Has(acc::FanMotorClass, val::MotorIe2), 99440);
    case 888: return Text(167105);
    // A speed below 1 counts as not given and prints a dash.
    case 1002: return motor.speed >= 1 ? Whole(motor.speed) : "-";
    // The last resort within this topic: FrequencyField gives no answer for a number it does not
    // know either, and the search moves on to the next topic.
    default: return FrequencyField(fan, field);
    }
}

} // namespace fan_fields
