/*
 * Finds the catalogue motors and the inverter that suit the fan in `fan.m_RisVent`, and works out
 * the electric power it then takes. The accessories give a motor maker code, the fan's speed or
 * name gives the poles, and one shared catalogue search returns the smallest suitable motor for
 * each number of poles. The search hands back candidates without mounting one: the caller puts its
 * choice in `infoMotore`, which the power and inverter steps read and so must follow. A fan with a
 * built-in motor has a path of its own that fills `infoMotore` and `electrics` directly.
 */
#include "sections/fans/selection/motor_choice.h"

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "makers/fans/comefri.h"
#include "sections/fans/catalogue/motors.h"
#include "sections/fans/fan_section.h"

#include <algorithm>
#include <functional>

namespace fans {
namespace {

using namespace motor_type;
using MotorFilter = std::function<bool(const CatalogueMotor&)>;

constexpr int kStandardMaker = 1;
// Serves to show a name: GetDittaMotore never returns it, so no motor search here runs with it.
constexpr int kZiehlMakerName = 99;
/// Powers are compared to the hundredth of a kW.
constexpr double kPowerTolerance = 0.005;

// Ziehl-Abegg counts as direct-driven even when WantsPlugFan is false, which keeps it out of the
// belt search.
bool IsDirectDriven(const CVentMandata& fan)
{
    return fan.IsMadeBy(FanMaker::ZiehlAbegg) || fan.WantsPlugFan();
}

// Types 0 to 3 give 2, 4, 6 and 8 poles; a two-speed type or a negative pole code gives 0.
int PolesOf(int type)
{
    return HasOneSpeed(type) ? 2 * (type + 1) : 0;
}

// Reverses PolesOf for the one-speed types. Whatever is not 2, 4 or 6 becomes eight poles,
// including the 0 that toInt gives for a character that is no digit.
int TypeOf(int poles)
{
    return poles == 2 ? TwoPoles : poles == 4 ? FourPoles : poles == 6 ? SixPoles : EightPoles;
}

// Absorbs small rounding differences: 2.2 and 2.204 kW match, 2.2 and 2.21 do not.
bool SamePower(double a, double b)
{
    return std::abs(a - b) < kPowerTolerance;
}

// The margin is a percentage on top of the absorbed power: 100 asks for twice that power.
double RequiredPower(const CVentMandata& fan)
{
    return (1 + fan.request.incrPotenza / 100) * fan.m_RisVent.absorbedPower;
}

// Relies on the order of the catalogue: motors of equal poles must stand together with their power
// rising, since the first that passes is taken as the smallest. With 4 kW needed, a group of 3, 4
// and 5.5 kW yields the 4 kW motor.
std::vector<DATIMOTORE> SmallestOfEachPoleGroup(int makerId, double power, const MotorFilter& isWanted)
{
    std::vector<DATIMOTORE> motors;
    for (const CatalogueMotor& entry : MotorsOf(makerId)) {
        const bool groupServed = !motors.empty() && motors.back().poles == entry.motor.poles;
        if (groupServed || entry.motor.kw < power || !isWanted(entry))
            continue;
        // Tested after the filters, so only a motor that would be taken can end the search. Motors
        // of earlier groups are kept, and later groups are not looked at.
        if (entry.slideMissing)
            break;
        motors.push_back(entry.motor);
    }
    return motors;
}

std::vector<DATIMOTORE> BeltMotors(CVentMandata& fan, int makerId, bool choosePoles)
{
    if (choosePoles) {
        const int code = AutoSelezionaPoli(fan, fan.m_RisVent.speed, makerId).code;
        // No automatic choice, no fitting range and a two-speed code all fall back to four poles.
        fan.request.motore = HasOneSpeed(code) ? code : FourPoles;
    }
    return SmallestOfEachPoleGroup(makerId, RequiredPower(fan),
                                   [](const CatalogueMotor& entry) { return entry.active && !entry.plugFanOnly; });
}

/// The motor that Ziehl-Abegg delivers with the impeller: "ER45C-4DN..." has four poles.
std::vector<DATIMOTORE> DeliveredMotor(CVentMandata& fan)
{
    const QString poles = fan.m_RisVent.modelName.section('-', 1).left(1);
    const double power = RoundDecimals(fan.m_RisVent.motorPower, 2);
    fan.request.motore = TypeOf(poles.toInt());
    // Starts a tolerance below the listed power, or a catalogue value a hair under it would be
    // dropped before SamePower could accept it.
    return SmallestOfEachPoleGroup(kStandardMaker, power - kPowerTolerance, [&](const CatalogueMotor& entry) {
        return entry.motor.poles == poles && SamePower(entry.motor.kw, power);
    });
}

// Decides when AutoSelezionaPoli leaves the choice open. Each limit belongs to the slower motor:
// 2200 rpm gives four poles, 2201 gives two.
PoleChoice PolesBySpeed(int speed)
{
    if (speed < 100 || speed > 4500)
        return {PoleChoice::kNoneFits};
    if (speed > 2200)
        return {TwoPoles, 2890};
    if (speed > 1200)
        return {FourPoles, 1460};
    return speed > 800 ? PoleChoice{SixPoles, 970} : PoleChoice{EightPoles, 730};
}

/// A catalogue motor for an impeller that is bought loose.
std::vector<DATIMOTORE> MotorForImpeller(CVentMandata& fan, int makerId)
{
    const int speed = fan.m_RisVent.speed;
    PoleChoice choice = AutoSelezionaPoli(fan, speed, makerId);
    if (choice.code == PoleChoice::kNotAutomatic)
        choice = PolesBySpeed(speed);
    if (choice.code == PoleChoice::kNoneFits)
        return {};
    // The code is a one-speed type here, since AutoSelezionaPoli turns a two-speed range into
    // kNoneFits for a direct-driven fan.
    fan.request.motore = TypeOf(PolesOf(choice.code));
    // Far below its rated speed, a motor gives only that share of its power.
    const int derating = speed > 0 ? std::max(1, choice.ratedSpeed / speed) : 1;
    const QString poles = QString::number(PolesOf(choice.code));
    // The derating is a whole number, as both speeds are: an eight-pole motor rated at 730 rpm on
    // an impeller turning at 300 gives 2, which doubles the power asked for.
    return SmallestOfEachPoleGroup(makerId, RequiredPower(fan) * derating, [&](const CatalogueMotor& entry) {
        return entry.active && entry.motor.poles == poles;
    });
}

/// The catalogue motors that Comefri also builds its plug fan with.
std::vector<DATIMOTORE> ComefriPlugFanMotors(CVentMandata& fan, int makerId)
{
    const RISVENT& chosen = fan.m_RisVent;
    int code = AutoSelezionaPoli(fan, chosen.speed, makerId).code;
    if (code == PoleChoice::kNotAutomatic)
        code = chosen.speed >= 2560 ? TwoPoles : chosen.speed >= 1060 ? FourPoles : SixPoles;
    fan.request.motore = TypeOf(PolesOf(code));

    const double required = RequiredPower(fan);
    std::vector<ComefriMotor> offered = Comefri().GetMotors(chosen.fanCode);
    // An offer must exceed the required power and may reach the fan's limit: with 4 kW required
    // and a limit of 7.5, offers of 5.5 and 7.5 stay, while 4 and 11 go.
    std::erase_if(offered, [&](const ComefriMotor& motor) {
        return motor.power <= required || motor.power > chosen.motorPowerSingle + kPowerTolerance;
    });
    const auto offerFor = [&](const DATIMOTORE& motor) {
        return std::ranges::find_if(offered, [&](const ComefriMotor& offer) {
            return SamePower(offer.power, motor.kw) && offer.poles == motor.poles;
        });
    };
    std::vector<DATIMOTORE> motors = SmallestOfEachPoleGroup(makerId, required, [&](const CatalogueMotor& entry) {
        return entry.active && offerFor(entry.motor) != offered.end();
    });
    // Each motor has passed this same lookup in the filter and `offered` has not changed since, so
    // an offer is found for it.
    for (DATIMOTORE& motor : motors)
        motor.frameText = offerFor(motor)->frame;
    return motors;
}

/// The motor that Gebhardt builds the plug fan with: its power is listed with the fan, its poles follow the second
/// "-" of the name.
std::vector<DATIMOTORE> GebhardtPlugFanMotor(CVentMandata& fan)
{
    const QString& name = fan.m_RisVent.modelName;
    const QString poles = name.mid(name.indexOf('-', name.indexOf('-') + 1) + 1, 1);
    const Row listed = CDBMacchine().QueryRow("SELECT * FROM [ventilatori GEBHARDT] WHERE CODE = ? AND ATTIVO <> 0",
                                              {GebhardtPlugFanCode(fan.m_RisVent)});
    // Without an active entry for the fan, the motor type stays as it was.
    if (!listed)
        return {};
    const double power = listed.Double("POWER");
    fan.request.motore = TypeOf(poles.toInt());
    std::vector<DATIMOTORE> motors =
        SmallestOfEachPoleGroup(kStandardMaker, power - kPowerTolerance, [&](const CatalogueMotor& entry) {
            return entry.active && entry.motor.poles == poles && SamePower(entry.motor.kw, power);
        });
    for (DATIMOTORE& motor : motors)
        motor.motorLength = listed.Int("LUNGHEZZAMOT") - listed.Int("VENTOLA");
    return motors;
}

/// Punker lists the motors that each fan takes; the speed chooses their poles, as for a plug fan.
std::vector<DATIMOTORE> PunkerMotors(CVentMandata& fan, int makerId)
{
    const RISVENT& chosen = fan.m_RisVent;
    const PoleChoice choice = AutoSelezionaPoli(fan, chosen.speed, makerId);
    if (choice.code == PoleChoice::kNoneFits || (choice.code == PoleChoice::kNotAutomatic && chosen.speed < 100))
        return {};
    int code = choice.code;
    if (code == PoleChoice::kNotAutomatic)
        code = chosen.speed >= 2560 ? TwoPoles : chosen.speed >= 1060 ? FourPoles : SixPoles;
    fan.request.motore = TypeOf(PolesOf(code));
    const QString poles = QString::number(PolesOf(code));
    // The fan's own two limits bound the power here, not the user's margin: with 4 and 7.5 kW both
    // ends are admitted, and the smallest motor between them is taken.
    return SmallestOfEachPoleGroup(makerId, chosen.motorPower - kPowerTolerance, [&](const CatalogueMotor& entry) {
        return entry.active && entry.motor.poles == poles && entry.motor.kw <= chosen.auxValue12 + kPowerTolerance;
    });
}

// `first` is the power as the section is equipped, `second` the power with an inverter; a built-in
// motor has the same for both.
void SetElectricPower(FanElectrics& electrics, double first, double second)
{
    electrics.absorbedPower = electrics.thirdPower = first;
    electrics.secondPower = second;
}

} // namespace

// The class is read before the kind. IE3 decides for every kind, while IE1 leaves an ATEX motor to
// the switch: ATEX with IE1 gives 2, heavy duty with IE1 gives 5.
int GetDittaMotore(const CVentMandata& fan)
{
    const int kind = fan.GetValAccessorio(acc::FanMotorKind);
    const int motorClass = fan.GetValAccessorio(acc::FanMotorClass);
    if (motorClass == val::MotorIe1 && kind != val::AtexMotor)
        return 5;
    if (motorClass == val::MotorIe3)
        return 7;
    switch (kind) {
    case val::AtexMotor: return 2;
    case val::EconomyMotor: return 3;
    case val::ClassedMotor: return motorClass == val::MotorIe2 ? 4 : 5;
    case val::HeavyDutyMotor: return 6;
    default: return kStandardMaker;
    }
}

int GetDittaMotoreDescr(const CVentMandata& fan, int makerId)
{
    if (!fan.WantsPlugFan())
        return kStandardMaker;
    return fan.IsMadeBy(FanMaker::ZiehlAbegg) ? kZiehlMakerName : makerId;
}

// Mode 0 never chooses, mode 1 skips nearly all direct-driven fans, and other modes cover both
// drives. An empty PoleChoice leaves the decision to the caller, whereas kNoneFits means that the
// ranges were searched in vain.
PoleChoice AutoSelezionaPoli(const CVentMandata& fan, int speed, int makerId)
{
    const int mode = GetConfigInt("AUTOSELECTMOTORE");
    if (mode == 0)
        return {};
    // Stands before the test of mode 1, so these large plug fans get their poles in that mode too.
    if (fan.IsMadeBy(FanMaker::Comefri) && fan.WantsPlugFan() && fan.diametro > 1000)
        return {speed < 600 ? EightPoles : SixPoles};
    const bool direct = IsDirectDriven(fan);
    if (mode == 1 && direct)
        return {};
    const auto ranges = PoleRangesOf(makerId);
    if (!ranges)
        return {};
    const auto found = std::ranges::find_if(
        *ranges, [&](const PoleRange& range) { return (direct ? range.plugFan : range.beltFan).Contains(speed); });
    if (found == ranges->end() || (direct && !HasOneSpeed(found->poleCode)))
        return {PoleChoice::kNoneFits};
    return {found->poleCode, found->ratedSpeed};
}

// Passes what it cannot judge: a maker without ranges, or a motor type missing from them, gives
// true.
bool CheckPoliMotore(const CVentMandata& fan, int motorType, int makerId)
{
    if (fan.IsPlugFan() || fan.IsMadeBy(FanMaker::ZiehlAbegg) || GetConfigInt("CHECK_POLIMOTORE") == 0)
        return true;
    const auto ranges = PoleRangesOf(makerId).value_or(std::vector<PoleRange>());
    const auto found = std::ranges::find(ranges, motorType, &PoleRange::poleCode);
    return found == ranges.end() || found->allowed.Contains(fan.m_RisVent.speed);
}

bool HasBuiltInMotor(const CVentMandata& fan)
{
    // The series counts only together with the maker, because the codes are shared: 1 is also
    // `Heavy`.
    return fan.IsMadeBy(FanMaker::EbmPapst) ||
           (fan.IsMadeBy(FanMaker::ZiehlAbegg) && fan.request.serie == fan_series::ZiehlEcBlue);
}

void TakeBuiltInMotor(CVentMandata& fan)
{
    RISVENT& chosen = fan.m_RisVent;
    fan.infoMotore.motorId = DATIMOTORE::kBuiltIn;
    fan.infoMotore.poles = "//";
    fan.infoMotore.kw = chosen.motorPower;
    chosen.inputPower = chosen.absorbedPower;
    // Scales the power up to the whole flow and multiplies it by the number of fans, where 0
    // counts as one. At 100 %, four fans of 2.5 kW give 10 kW.
    const double power =
        SafeDivide(RoundDecimals(chosen.absorbedPower, 2) * 100, fan.request.perc) * std::max(1, fan.nVentTot);
    SetElectricPower(fan.electrics, power, power);
}

std::vector<DATIMOTORE> FindMotors(CVentMandata& fan, bool choosePoles)
{
    const int makerId = GetDittaMotore(fan);
    if (!IsDirectDriven(fan))
        return BeltMotors(fan, makerId, choosePoles);
    // From here on the fan is a plug fan or a Ziehl-Abegg one. A maker or series without a rule
    // below gets an empty list.
    if (fan.IsMadeBy(FanMaker::Comefri))
        return ComefriPlugFanMotors(fan, makerId);
    if (fan.IsMadeBy(FanMaker::Gebhardt))
        return GebhardtPlugFanMotor(fan);
    if (fan.IsMadeBy(FanMaker::Punker))
        return PunkerMotors(fan, makerId);
    if (!fan.IsMadeBy(FanMaker::ZiehlAbegg) || fan.request.serie != fan_series::ZiehlEr)
        return {};
    switch (GetConfigInt("ZIEHLSERIE")) {
    case 0: return DeliveredMotor(fan);
    case 1: return MotorForImpeller(fan, makerId);
    default: return {};
    }
}

// Where no input power is rated, the absorbed power is divided by the efficiencies: 3.6 kW with
// 0.9 for the motor and 0.8 for the drive makes 5 kW. In a double fan with a share of 50 % that
// becomes 10.
void ComputeElectricPower(CVentMandata& fan)
{
    const DATIMOTORE& motor = fan.infoMotore;
    // The figures are cleared, or those of an earlier motor would remain.
    if (!fan.HasMotor() || motor.efficiency <= 0) {
        SetElectricPower(fan.electrics, 0, 0);
        return;
    }
    double power = fan.m_RisVent.inputPower;
    // Gebhardt rates its plug fan from the mains, inverter included.
    const bool fromMains = fan.IsMadeBy(FanMaker::Gebhardt) && fan.WantsPlugFan();
    if (!fan.IsMadeBy(FanMaker::ZiehlAbegg) && !fromMains)
        power =
            SafeDivide(fan.m_RisVent.absorbedPower, motor.efficiency * (fan.IsPlugFan() ? 1 : motor.driveEfficiency));
    if (fan.request.doppio)
        power = SafeDivide(power * 100, fan.request.perc);

    // A plug fan always runs on an inverter, whoever supplies it.
    const double withInverter = fromMains ? power : SafeDivide(power, motor.inverterEfficiency);
    const bool onMains = fan.Has(acc::FanInverter, val::NoInverter) && !fan.IsPlugFan();
    SetElectricPower(fan.electrics, onMains ? power : withInverter, withInverter);
}

// Every accessory value but IP21 asks for kind 1. When nothing is found, `electrics` keeps its
// earlier inverter, so the result has to be heeded.
bool SelezionaInverter(CVentMandata& fan)
{
    const int kind = fan.Has(acc::FanInverter, val::InverterIp21) ? 0 : 1;
    const std::optional<Inverter> inverter = FindInverter(fan.infoMotore.kw, kind);
    if (inverter) {
        fan.electrics.potenzaInverter = inverter->power;
        fan.electrics.modelloInverter = inverter->model;
    }
    return inverter.has_value();
}

} // namespace fans
