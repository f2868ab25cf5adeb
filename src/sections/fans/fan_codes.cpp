// The keys under which the price list holds a fan and its parts.

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/price_lines.h"
#include "sections/fans/fan_section.h"

#include <cmath>

namespace {

// Builds the text keys that select articles in the price list from the chosen fan, its motor,
// drive and base frame. ResolvePriceCode turns a symbolic name into such a key: it computes the
// section's own names, hands paint names to PaintingCode and passes unknown names to the base
// section. GetCodiceVentilatore picks the format by maker and fan type, and HasPricedArticle looks
// the result up. kNoCode marks an article whose code could not be formed, kNoPriceCode one with no
// separate price. Building a Comefri plug fan's code also alters the stored motor power, so
// GetCodiceVentilatore is not const.
const QString kNoCode = QStringLiteral("NOCODE");

/// Also cuts the section's motor power to the two decimals of the code.
QString ComefriPlugFanCode(CVentMandata& fan)
{
    // Without this margin a product just under a whole number loses a hundredth: 0.29 * 100 is
    // 28.999999999999996 in binary and would be cut to 28. With it 0.29 stays 0.29 and 2.297
    // becomes 2.29, so a repeated call changes nothing more.
    constexpr double kBinaryNoise = 1e-6;
    DATIMOTORE& motor = fan.infoMotore;
    motor.kw = std::trunc(motor.kw * 100 + kBinaryNoise) / 100;
    return Format("%s-%s-%s-%s", fan.m_RisVent.modelName, FormatNumber(motor.kw, 2), motor.poles, motor.frameText);
}

QString ZiehlPriceListName(QString name)
{
    // At setting 0 the list is searched under the other spelling: a name with "/0Z01" becomes one
    // with "/0F01".
    if (GetConfigValue("VERSIONEZIEHLPREZZO") == 0)
        name.replace("/0Z01", "/0F01").replace("/2Z01", "/2F01");
    return name.trimmed();
}

// An empty string means a motor priced without a suffix; nullopt means a kind that has no article,
// which GetCodiceMotore turns into kNoCode.
std::optional<QString> MotorSuffix(const CVentMandata& fan)
{
    // An index of `request.motore`, not a pole count: 0, 1 and 2 are 2, 4 and 6 poles. The
    // comparison below thus also excludes 8 poles (3) and the two-speed motors (4 to 6). A 4-pole
    // IE2 motor of 1.1 kW gets "EFF1", one of 0.55 kW gets no suffix.
    constexpr int kSixPoles = 2;
    constexpr double kSmallestRated = 0.75; // kW; smaller motors have no efficiency class
    const bool ie2 = fan.Has(acc::FanMotorClass, val::MotorIe2);
    switch (fan.GetValAccessorio(acc::FanMotorKind)) {
    case val::StandardMotor:
        return ie2 && fan.request.motore <= kSixPoles && fan.infoMotore.kw >= kSmallestRated ? "EFF1" : "";
    case val::AtexMotor: return "A";
    case val::EconomyMotor: return "ECO";
    case val::ClassedMotor: return ie2 ? "HG1" : "HG2";
    case val::HeavyDutyMotor: return "SIM";
    case val::PtcMotor: return "PTC";
    default: return std::nullopt;
    }
}

// The order matters: the plug fan code replaces the description before the thickness is appended,
// while the Comefri case at 60 microns discards all built so far and has its own ending. The
// setting is tested last and overrides every code.
QString PaintingCode(CVentMandata& fan, int microns)
{
    const RISVENT& chosen = fan.m_RisVent;
    QString code = microns == 80 ? ZiehlPriceListName(chosen.description) : chosen.description.trimmed();
    if (fan.IsPlugFan() && fan.IsMadeBy(FanMaker::Gebhardt))
        code = GebhardtPlugFanCode(chosen);
    code += Format("VERN%d", microns);
    if (microns == 60 && fan.IsPlugFan() && fan.IsMadeBy(FanMaker::Comefri))
        code = ComefriPlugFanCode(fan) + "-VERN2025";
    return GetConfigValue("VERNICIATURAEXTRAPRZ") == 1 ? kNoPriceCode : code;
}

/// By the pressure that the measuring nozzle gives.
QString PressureModuleCode(const CVentMandata& fan)
{
    // The factor is the divisor below; zero means that no nozzle pressure can be derived.
    if (fan.m_RisVent.kFactor <= 0)
        return kNoPriceCode;
    // The nozzle's pressure is the square of flow over factor: 10000 m³/h with a factor of 500
    // gives 20² = 400 Pa, hence "CPG-1000AV". The limits belong to the smaller module, so exactly
    // 200 Pa still takes the 200 one.
    const double pressure = std::pow(fan.duty.portata / fan.m_RisVent.kFactor, 2);
    return Format("CPG-%dAV", pressure <= 200 ? 200 : pressure <= 1000 ? 1000 : 6000);
}

QString SectionCodeByMaker(FanMaker maker, int unitSize)
{
    // Indexed by the enum's numeric value, so the order must follow FanMaker. Value 1 with unit
    // size 12 gives "FANSECTION_COMEFRI12"; a value beyond the list gives an empty code.
    static const QStringList kNames{"GNICOTRA", "COMEFRI", "ZIEHL", "NICOTRA", "EBM"};
    const QString name = kNames.value(static_cast<int>(maker));
    return name.isEmpty() ? name : Format("FANSECTION_%s%d", name, unitSize);
}

} // namespace

QString GebhardtPlugFanCode(const RISVENT& fan)
{
    constexpr int kFamilyLength = 8;
    // The second dash of the model name serves as a position in the description, where the code
    // ends before the second dash that follows it. With model "XX-YY-40" and description
    // "XX-YY-40R56-45-2T" the positions are 5 and 14, and characters 8 to 13 give "R56-45".
    const qsizetype secondDash = fan.modelName.indexOf('-', fan.modelName.indexOf('-') + 1);
    const qsizetype end = fan.description.indexOf('-', fan.description.indexOf('-', secondDash + 1) + 1);
    // The clamp matters because mid() takes a length of -1 as "to the end"; a description with too
    // few dashes gives an empty part instead. "2G" may lie beyond the cut, so it is added again.
    return fan.description.mid(kFamilyLength, std::max<qsizetype>(end - kFamilyLength, 0)) +
           (fan.description.contains("2G") ? "-2G" : "");
}

// Decides whether a plug fan's motor gets its own article in GetCodiceMotore or is covered by the
// fan's. Any id but the built-in one passes the test, `kNone` included.
bool CVentMandata::IsMotorBoughtApart() const
{
    constexpr int kBareImpellerSeries = 6;
    if (IsMadeBy(FanMaker::ZiehlAbegg))
        return infoMotore.motorId != DATIMOTORE::kBuiltIn &&
               (GetConfigInt("ZIEHLSERIE") == 1 || request.serie == kBareImpellerSeries);
    return IsMadeBy(FanMaker::Punker);
}

QString CVentMandata::GetCodiceVentilatore()
{
    const QString name = m_RisVent.description.trimmed();
    if (IsMadeBy(FanMaker::Punker))
        return AddPaintCode(name);
    if (IsMadeBy(FanMaker::ZiehlAbegg))
        return AddPaintCode(ZiehlPriceListName(name));
    if (!IsPlugFan()) {
        const bool atex = Has(acc::FanMotorKind, val::AtexMotor);
        return AddPaintCode(name + (!atex ? "" : IsMadeBy(FanMaker::Comefri) ? "-ATEX" : "A"));
    }
    switch (request.marca) {
    // This code is made of motor data, so without a motor there is nothing to build it from.
    case FanMaker::Comefri: return HasMotor() ? AddPaintCode(ComefriPlugFanCode(*this)) : kNoCode;
    case FanMaker::Gebhardt: return AddPaintCode(GebhardtPlugFanCode(m_RisVent));
    case FanMaker::EbmPapst: return AddPaintCode(m_RisVent.fanCode);
    default: return AddPaintCode(kNoCode);
    }
}

bool CVentMandata::HasPricedArticle()
{
    const QString code = GetCodiceVentilatore();
    // The two markers count as priced, as there is no article to look for.
    return IsOneOf(code, kNoCode, kNoPriceCode) || CPrezzi::Seek(code) != nullptr;
}

QString CVentMandata::GetCodiceMotore() const
{
    return IsPlugFan() && !IsMotorBoughtApart() ? kNoPriceCode : MotorArticle().value_or(kNoCode);
}

std::optional<QString> CVentMandata::MotorArticle() const
{
    const std::optional<QString> suffix = MotorSuffix(*this);
    return suffix ? std::optional(infoMotore.priceCode + *suffix) : std::nullopt;
}

QString CVentMandata::GetCodiceBussola(int which) const
{
    constexpr int kModelLength = 4;
    const QString& bush = which == 1 ? datiTrasmissione.motor.bush : datiTrasmissione.fan.bush;
    // The first four characters are the bush's model and the rest its bore: "161028" gives
    // "BUSSOVIP1610". Any `which` but 1 selects the fan's bush above, so the range is checked
    // here.
    return bush == kNoPriceCode || !IsOneOf(which, 1, 2) ? kNoPriceCode : "BUSSOVIP" + bush.left(kModelLength);
}

QString CVentMandata::GetInverterCode() const
{
    if (Has(acc::FanInverter, val::NoInverter))
        return kNoPriceCode;
    if (electrics.inverterTrovato && !electrics.modelloInverter.isEmpty())
        return electrics.modelloInverter;
    // Without a model the key is made of protection and power: IP21 at 5.5 kW gives "-1-5.50". An
    // inverter that was found but has no model name still supplies its own power.
    return Format("-%d-%.2f", Has(acc::FanInverter, val::InverterIp21) ? 1 : 2,
                  electrics.inverterTrovato ? electrics.potenzaInverter : infoMotore.kw);
}

QString CVentMandata::GetSwitchCode() const
{
    return Has(acc::FanMainSwitch, val::NoMainSwitch)
               ? kNoPriceCode
               : GetMainSwitchCode("MAINSWITCH" + FormatNumber(infoMotore.kw, 2));
}

QString CVentMandata::ResolvePriceCode(const QString& name)
{
    const QString key = InCapitals(name);
    const int unitSize = Offer().unit.IDMacchina;
    const QString model = m_RisVent.description.trimmed();
    // All these values are computed on each call, whichever name is asked for, so each must cope
    // with a fan whose data are incomplete.
    const QHash<QString, QString> codes{{"@PRICEGSMM@", Format("FANSECTAHU%d", unitSize)},
                                        {"@GIUNTO@", Format("GIUNTO%d", unitSize)},
                                        {"@GIUNTODIAM@", GetJointCode()},
                                        {"@RETEDIAM@", GetNetCode()},
                                        {"@PRICEDAMP@", Format("DAMPERFRONT%d", unitSize)},
                                        {"BASAMENTO1", Format("BAS%.0f", frame.hProfilo)},
                                        {"BASAMENTO2", Format("BAS%.0f", frame.hProfilo1)},
                                        {"BASAMENTO3", Format("BAS%.0f", frame.hProfilo)},
                                        {"CODPORTELLA", Format("FANDOOR%d", diametro)},
                                        {"SENSPLUGFAN", m_RisVent.staticPressure < 1000 ? "SENSPRESS1" : "SENSPRESS2"},
                                        {"MODULOCPG", PressureModuleCode(*this)},
                                        {"FLOWMETER", model + "FLOW"},
                                        {"CODGRIGLIA", model + "GRILL"},
                                        {"FANSECTIONBYCOSTR", SectionCodeByMaker(request.marca, unitSize)},
                                        {"CODAMM1", frame.codAmm[0]},
                                        {"CODAMM2", frame.codAmm[1]},
                                        {"CODAMM3", frame.codAmm[2]},
                                        {"CODAMM4", frame.codAmm[3]}};
    if (codes.contains(key))
        return codes[key];
    // Kept out of the table above because PaintingCode can cut the stored motor power, which must
    // not happen while another name is resolved.
    for (const int microns : {60, 80, 120})
        if (key == Format("CODVERN%d", microns))
            return PaintingCode(*this, microns);
    return CBaseSect::ResolvePriceCode(name);
}
