// Ziehl-Abegg's fans from its older selection library, where the brand has not moved to the newer one.

#include "core/config.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "makers/fans/zrv.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "physics/fan.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

#include <QDir>

namespace {

constexpr int kStandardSeries = 0;
constexpr int kEcSeries = 1;
constexpr int kEcSizeAllowance = 100; ///< mm over the catalogue's largest fan that an EC fan may have.
constexpr double kUnlimitedRoom = 10; // m
const QByteArray kInstallationCode = "ZA01";

namespace acc_zrv {
inline constexpr int EcMotorVariant = 52; ///< Which EC motor: 148 and 176 the standard, 149 and 150 two others.
} // namespace acc_zrv

/// The library's letters of the families of a series; empty for a series it does not have.
QByteArray LettersOf(int series)
{
    if (series == kEcSeries)
        return "GRCECIB";
    if (series != kStandardSeries)
        return {};
    switch (GetConfigInt("ZIEHLSERIE")) {
    case 0: return "ERCDN";
    case 1: return "RHC";
    default: return {};
    }
}

/// Whether a line of the list is of the motor variant that the section asks for.
bool IsOfVariant(const CVentMandata& fan, const QString& line)
{
    if (fan.request.serie == kEcSeries) {
        const int variant = fan.GetValAccessorio(acc_zrv::EcMotorVariant);
        // Each known variant drops the lines without its mark, so 148 keeps those with /H01 and
        // 150 those with /O01; a variant outside these four drops nothing.
        return !((IsOneOf(variant, 148, 176) && !line.contains("/H01")) || (variant == 149 && !line.contains("/U01")) ||
                 (variant == 150 && !line.contains("/O01")));
    }
    if (GetConfigInt("ZIEHLSERIE") == 1)
        return line.contains("RH");
    // IE3 refuses each line, so such a request ends without candidates.
    if (fan.Has(acc::FanMotorClass, val::MotorIe3))
        return false;
    // Where the section does not offer the standard motor, the heavy-duty one stands in for it.
    const AccessoryRow* motorKind = fan.Accessories().Find(acc::FanMotorKind);
    // A section without the motor kind accessory gets a null row: both flags are then false, and
    // neither the IE2 nor the IE1 mark is demanded.
    const bool offersStandard =
        motorKind && std::ranges::find(motorKind->choices, val::StandardMotor) != motorKind->choices.end();
    const bool standard = offersStandard ? fan.Has(acc::FanMotorKind, val::StandardMotor)
                                         : motorKind && fan.Has(acc::FanMotorKind, val::HeavyDutyMotor);
    // A line falls only to a condition that applies: standard with IE2 needs /0F01, standard with
    // IE1 needs /0F21, Atex needs /E01, and other choices let it through.
    return !(standard && fan.Has(acc::FanMotorClass, val::MotorIe2) && !line.contains("/0F01")) &&
           !(standard && fan.Has(acc::FanMotorClass, val::MotorIe1) && !line.contains("/0F21")) &&
           !(fan.Has(acc::FanMotorKind, val::AtexMotor) && !line.contains("/E01"));
}

bool IsListed(const CVentMandata& fan, const QString& fanCode)
{
    // No list means no restriction, but a list with only blank codes matches nothing and shuts out
    // each fan.
    const std::vector<infoVentTabella>& listed = fan.limits.ventTabella;
    return listed.empty() || std::ranges::any_of(listed, [&](const infoVentTabella& entry) {
               return !entry.code.isEmpty() && entry.code.compare(fanCode, Qt::CaseInsensitive) == 0;
           });
}

} // namespace

// Returns false only for a series without letters; a refused or fruitless search returns true and
// leaves the candidates as they were. The call changes the section's motor margin and the working
// directory of the whole process, and restores neither.
bool CalcolaZiehl(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest)
{
    QDir::setCurrent(GetProfileString("Path", "Installation"));
    double& margin = fan.request.incrPotenza;
    // The larger margin wins: -10 asked and -15 configured give -10, which becomes 10 for a plug
    // fan and stays negative for another.
    margin = std::max(margin, GetConfigValue("MARGINESTDZIEHL"));
    if (margin < 0 && fan.WantsPlugFan())
        margin = std::abs(margin);

    const QByteArray letters = LettersOf(fan.request.serie);
    if (letters.isEmpty()) {
        fan.selezioneValida = false;
        return false;
    }
    const int fans = std::max(1, fan.nVentTot);
    // Several fans split the flow evenly without perc: 20000 over 2 is 10000 each, while one fan
    // at 80 percent gets 16000.
    const double flow = fans >= 2 ? fan.duty.portata / fans : fan.duty.portata * fan.request.perc / 100;
    const double density = FanAirDensity(fan, fan.duty.tempAria);
    const ZrvLibrary::Duty duty{density, flow, fan.duty.designPressure, 1.0, margin, fan.duty.tempAria};

    const COffer& offer = fan.Offer();
    const int position = fan.GetPosition();
    const bool stacked = offer.unit.OTTIMIZZAHRIPRESA && ((fan.duty.ripresa && offer.unit.Verticale) || fan.IsOnTop());
    // The offer's millimetres become metres, 1500 giving 1.5. A stacked unit gets a height too
    // large to bind, and two or more fans get the unlimited room instead.
    ZrvLibrary::Space space{offer.GetBase(position) / 1000.0, stacked ? 10000 : offer.GetAlt(position) / 1000.0, 0};
    if (fans >= 2)
        space = {kUnlimitedRoom, kUnlimitedRoom, 0};
    Zrv().SetSpace(space);

    QByteArray list;
    QByteArray status;
    Zrv().Select(kInstallationCode, letters, duty, list, status);
    if (!status.startsWith("00"))
        return true;
    const int allowance = fan.request.serie == kEcSeries ? kEcSizeAllowance : 0;
    for (const QString& line : QString::fromLatin1(list).split('\n')) {
        // A list that ends in a line break splits into a last empty line, and an empty list into
        // one empty line; both end the loop here.
        if (line.isEmpty())
            break;
        if (!IsOfVariant(fan, line))
            continue;
        const QStringList fields = line.split(',');
        RISVENT candidate;
        candidate.modelName = fields.value(0).left(15);
        candidate.seriesCode = "RH";
        candidate.fanCode = fields.value(1).left(31);
        if (!IsListed(fan, candidate.fanCode))
            continue;
        candidate.description = candidate.fanCode.left(25);
        candidate.staticEfficiency = LeadingNumber(fields.value(2));
        candidate.soundPowerA = LeadingNumber(fields.value(3));
        candidate.absorbedPower = LeadingNumber(fields.value(4));
        candidate.totalPressure = LeadingNumber(fields.value(5));
        candidate.dynamicPressure = LeadingNumber(fields.value(6));
        candidate.speed = WholePart(LeadingNumber(fields.value(7)));
        candidate.staticPressure = fan.duty.designPressure; // the sheet shows it; the library selects for it

        // One array serves both library calls and its places change meaning: result[10] is the
        // weight after FanData and the first outlet band after SoundData. FanData's figures must
        // therefore be copied before SoundData is called.
        ZrvLibrary::Result result{};
        Zrv().FanData(candidate, result, status);
        candidate.fanSize = WholePart(result[1]);
        candidate.maxSpeed = WholePart(result[3]);
        candidate.fanCount = fans;
        // A largest size of 0 means no limit. With 500, an EC fan may reach 600 and a standard one
        // 500; a price test passes over both this check and the speed check.
        const bool tooLarge = fan.limits.largest > 0 && candidate.fanSize > fan.limits.largest + allowance;
        if (!priceTest && (candidate.speed > candidate.maxSpeed || tooLarge))
            continue;
        candidate.installWidth = result[11];
        candidate.installHeight = result[12];
        candidate.installLength = result[13];
        candidate.weight = result[10];
        candidate.motorPower = result[7];
        candidate.motorNominalSpeed = result[15];
        candidate.motorEfficiency = result[16];
        candidate.nominalCurrent = result[8];
        candidate.motorPowerSingle = static_cast<float>(result[4]);

        Zrv().SoundData(candidate, {1.204, flow, fan.duty.designPressure, fan.duty.tempAria}, result, status);
        candidate.operatingFrequency = result[6];
        physics::OctaveBands inlet{};
        for (size_t band = 0; band < 8; ++band) {
            candidate.outletOctaves[band] = WholePart(result[10 + band]);
            candidate.inletOctaves[band] = WholePart(result[18 + band]);
            // The inlet levels are also kept as the library gives them, so that the A-weighted
            // level is not worked out from whole numbers.
            inlet[band] = result[18 + band];
        }
        candidate.soundPowerOutletA = candidate.soundPowerA;
        // The list gives the outlet's A-weighted level alone; the inlet's heads the data sheet.
        candidate.soundPowerInletA = physics::AWeightedLevel(inlet);
        candidate.inputPower = GetConfigInt("ZIEHLSERIE") == 1 ? result[4] : result[29];
        candidates.push_back(candidate);
    }
    return true;
}
