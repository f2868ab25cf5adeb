// The data sheet's fields for the belt drive, and for what is fitted around the fan: mounts, joints and dampers.

#include "sections/fans/report/fan_fields.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/damper_texts.h"
#include "output/printing/field_table.h"
#include "sections/fans/fan_section.h"

#include <numeric>

using print_fields::Text;
using print_fields::TextIf;
using print_fields::TextOf;

namespace fan_fields {

namespace {

constexpr int kDoorSwitchAccessory = 64;
constexpr int kGaugeAccessory = 159;
constexpr int kLightAccessory = 160;
constexpr int kSpareAccessory = 280;

QString ShaftText(double diameter)
{
    return Format("%s %.0f mm", Text(130730), diameter);
}

// The code's first four and last two characters fill the text separately: "1610-28" gives "1610"
// and "28".
QString BushText(int text, const FanPulley& pulley)
{
    return Text(text, {pulley.bush.left(4), pulley.bush.right(2)});
}

QString SlideText(int slide)
{
    // Slides are numbered from 1, so 3 gives "90/132 SC132". value() answers an empty string for 0
    // or for a number past the list, where plain indexing would be out of bounds.
    static const QStringList slides{"63/80 SC80", "63/100 SC100", "90/132 SC132", "160/180", "200/225"};
    return slides.value(slide - 1);
}

// Answers for the belt drive without asking whether the fan has one; DriveField blanks the result
// for a direct drive.
Answer BeltSentence(const CVentMandata& fan, int field)
{
    const BeltDrive& drive = fan.datiTrasmissione;
    const DATIMOTORE& motor = fan.infoMotore;
    const auto pulleyText = [&](int label, const FanPulley& pulley, const QString& shaft = {}) {
        // A diameter of 0 means that there is no pulley, and the whole text is dropped, label
        // included. With a pulley but no shaft text, trimming removes the blanks left at the end.
        if (pulley.diameter == 0)
            return QString();
        return Format("%s %s %d x%d  %s", Text(label), drive.fan.text, pulley.diameter, pulley.grooves, shaft)
            .trimmed();
    };
    const bool hasShaft = !fan.IsMadeBy(FanMaker::EbmPapst);
    switch (field) {
    case 50: return pulleyText(103320, drive.motor, ShaftText(motor.shaftDiameter));
    case 51: return pulleyText(103330, drive.fan, ShaftText(fan.GetShaftDiameter()));
    case 5000: return pulleyText(103320, drive.motor);
    case 5100: return pulleyText(103330, drive.fan);
    case 5001: return hasShaft ? ShaftText(motor.shaftDiameter) : QString();
    case 5101: return hasShaft ? ShaftText(fan.GetShaftDiameter()) : QString();
    case 52: return Text(103340, {SlideText(motor.slideId)});
    // The flag counts as 0 or 1, so a motor pulley with 3 grooves gives 3 for a single fan and 6
    // for a twin one.
    case 53: return Whole(drive.motor.grooves * (1 + fan.request.doppio));
    case 501: return BushText(131350, drive.motor);
    case 511: return BushText(131351, drive.fan);
    case 531: return drive.nCinghie > 0 ? Text(131340, {drive.codCinghia}) + Format(" x%d", drive.nCinghie) : QString();
    case 532: return Text(131341, {Whole(drive.lunCinghia)});
    default: return std::nullopt;
    }
}

bool IsSmallEbm(const CVentMandata& fan)
{
    // The limit of 560 belongs to the small fans. They leave fields 1008 and 1012 blank.
    return fan.IsMadeBy(FanMaker::EbmPapst) && fan.diametro <= 560;
}

/// One kind of mount, or with `all` the first kind with the count of them all.
QString MountLine(const CVentMandata& fan, int kind, bool all)
{
    const FanBaseFrame& frame = fan.frame;
    // A single kind needs both a code and a positive count. The total skips that test, so it can
    // be printed even when its kind has no code.
    if (fan.IsECFan() || (!all && (frame.codAmm[kind].isEmpty() || frame.nAmm[kind] <= 0)))
        return {};
    // Just the total can get here without a code, and is then named by the mount's size: a height
    // of 40 and a width of 60 give "H40L60".
    const QString mount =
        frame.codAmm[kind].isEmpty() ? Format("H%.0fL%.0f", frame.hAmm, frame.lAmm) : frame.codAmm[kind];
    // With counts of 4, 2, 0 and 0, the total gives 6 and kind 0 on its own gives 4.
    const int count = all ? std::accumulate(frame.nAmm.begin(), frame.nAmm.end(), 0) : frame.nAmm[kind];
    constexpr TextId kPieces{932064};
    const QString pieces = Format(PrintText(kPieces), count);
    switch (fan.GetValAccessorio(acc::FanMounts)) {
    case val::RubberMounts: return Format("%s %s - %s", Text(130760), mount, pieces);
    case val::SpringMounts: return Format("%s %s - %s - KV %.1f", Text(130770), mount, pieces, frame.kvAmm[kind]);
    default: return {};
    }
}

QString OuterJointText(const CVentMandata& fan)
{
    if (!fan.Has(acc::FanJoint, val::WithFanJoint))
        return {};
    // The joint takes the size of what it is fitted to: the fan's outlet when there is no damper,
    // otherwise the damper.
    if (fan.Has(acc::FanDamper, val::NoFanDamper))
        return Format(Text(920400), fan.dimensions.aBocca, fan.dimensions.lBocca);
    return Format(Text(920400), fan.outlet.serrBocca.height, fan.outlet.serrBocca.width);
}

QString DamperSentence(CVentMandata& fan, bool second)
{
    if (!(second ? fan.HasSecondOutletDamper() : fan.HasOutletDamper()))
        return {};
    fan.GetPressureDrop(fan.GetAirLine()); // brings the dampers' drops up to date

    const FanOutlet& outlet = fan.outlet;
    // The lookup may find no material, and the sentence is then printed with that place left
    // empty.
    const auto* material = catalogue::FindDamperMaterial(fan.Offer().unit.MATSERRANDE);
    QString text = Text(second ? 12955 : 12954,
                        {material ? PrintText(material->offerText) : QString(),
                         (second ? outlet.serrBocca2 : outlet.serrBocca).sizeText, GroupedNumber(fan.duty.portata),
                         Whole(second ? outlet.secondDamperDrop : outlet.damperDrop)});
    // The first damper is counted once for each fan, so a twin fan has two; the second counts as
    // one in either case.
    ReplacePlaceholder("(V7)", text, DamperCountText(second ? 1 : 1 + fan.request.doppio));
    return text;
}

} // namespace

Answer DriveField(CVentMandata& fan, int field)
{
    const BeltDrive& drive = fan.datiTrasmissione;
    if (field >= 1003 && field <= 1008) {
        // Tested before the plug fan's dash, so a small ebm-papst fan leaves this field blank even
        // when it is a plug fan.
        if (field == 1008 && IsSmallEbm(fan))
            return QString();
        const QStringList parts{drive.motor.code, drive.motor.bush, drive.fan.code,
                                drive.fan.bush,   drive.codCinghia, Whole(drive.lunCinghia)};
        // The fields follow the order of the list: 1003 is the motor pulley's code at index 0,
        // 1005 the fan pulley's at index 2, and 1008 the belt length at index 5. A change in the
        // list's order moves the fields.
        return fan.IsPlugFan() ? "-" : parts[field - 1003];
    }
    const Answer sentence = BeltSentence(fan, field);
    // For a direct drive the answer is an empty text, not "no answer", so the field still counts
    // as dealt with and no later topic is asked. A number unknown to BeltSentence passes on as no
    // answer.
    return sentence && fan.IsTrasmissioneDiretta() ? QString() : sentence;
}

Answer FittingField(CVentMandata& fan, int field)
{
    // Fields 1014 to 1017 are the mount kinds 0 to 3. Field 1014 turns into the total of all kinds
    // unless ammDaLamierati is set, so with that flag off it reads the same as field 1010.
    if (field >= 1014 && field <= 1017)
        return MountLine(fan, field - 1014, field == 1014 && !fan.frame.ammDaLamierati);

    switch (field) {
    case 19:
        return TextOf(fan.GetValAccessorio(acc::PlugFanOutlet),
                      {{val::PlugOutletOnTop, 12185}, {val::PlugOutletOnSide, 12165}});
    case 159:
        return TextOf(fan.GetValAccessorio(kGaugeAccessory),
                      {{410, 131160}, {411, 131150}, {431, 131170}, {617, 131150}});
    case 187:
        return TextIf(!fan.frame.senzaBasamento && !fan.IsECFan(),
                      fan.Has(acc::FanMounts, val::RubberMounts) ? 130760 : 130770);
    case 280: return TextOf(fan.GetValAccessorio(kSpareAccessory), {{1003, 167707}});
    case 555: return DamperSentence(fan, false);
    case 558: return DamperSentence(fan, true);
    case 556: return TextOf(fan.GetValAccessorio(kDoorSwitchAccessory), {{174, 100150}});
    case 1010: return MountLine(fan, 0, true);
    case 1011: return TextOf(fan.GetValAccessorio(kLightAccessory), {{414, 12101}, {835, 12102}, {836, 12103}});
    case 1012: return IsSmallEbm(fan) ? QString() : Format(Text(920401), fan.dimensions.aBocca, fan.dimensions.lBocca);
    case 1013: return OuterJointText(fan);
    default: return std::nullopt;
    }
}

} // namespace fan_fields
