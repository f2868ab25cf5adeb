// The fan in the unit's 3-D model: the fan on its base frame, its motor on the slide before it, and the flexible
// joint at its outlet.

#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/fans/fan_section.h"

#include <algorithm>

namespace {

constexpr double kLayoutOffset = 50; // mm from the section's start, where the fan section keeps none
constexpr double kShaftLength = 60;  // mm of the motor's length that is its shaft
constexpr double kJointSideShift = 20;
constexpr double kMountSize = 40; // mm across a rubber mount
constexpr int kLengthwise = 0;    // orientations of a fan length part
constexpr int kCrosswise = 1;

} // namespace

void CVentMandata::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti || IsPlugFan() || IsMadeBy(FanMaker::EbmPapst) || diametro <= 0)
        return;
    const COffer& offer = Offer();
    const double p = offer.GetSpessPannPos() / 2.0;
    const double prof = offer.GetDimProfilo();
    const double start = Layout().start;
    const bool centred = frame.centred && IsECFan();
    const bool withMotorPlate = GetValAccessorio(acc::FanOutlet) != -999 && HasMotor();
    const double plate = withMotorPlate && !IsMotorBeside() ? infoMotore.plateLength : 0;

    // The fan's reference corner: its lower, nearer edge at the start of its box, in the module's frame.
    double up = frame.hProfilo + GetPanelGap() + p + frame.hAmm + (centred ? 0 : frame.hProfilo1);
    if (GetValAccessorio(acc::FanOutlet) == val::OutletDownwards)
        up -= dimensions.quotaF;
    const double motorAlong = prof + start + (outlet.offset > 0 ? outlet.offset : kLayoutOffset);
    double along = motorAlong + plate;
    if (centred)
        along = prof + start + GetPlugFanClearance() - (IsPrima() ? prof - p : 0);
    const double a =
        IsTwinFan() ? dimensions.lBocca / 2.0 + (2 * p + offer.GetBaseInt(GetPosition()) - 2 * dimensions.lBocca) / 2.0
                    : offer.GetBaseOmega(GetPosition()) / 2.0 + offer.GetProf();
    const double across = a - dimensions.larghezza / 2.0;

    C3DComponent fan;
    fan.X = along - p;
    fan.Y = up - p;
    fan.Z = across - p;
    fan.model = m_RisVent.modelName.trimmed();
    fan.values = {
        {"LHORZ", double(dimensions.lHorz)},
        {"LALTO", double(dimensions.altVent)},
        {"LARGHEZZA", double(dimensions.larghezza)},
        {"LARGHEZZATOT", double(std::max(dimensions.larghezzaTot, dimensions.larghezza))},
        {"DIAMETRO", double(diametro)},
        {"IXFORI", dimensions.interasseForiX},
        {"IYFORI", dimensions.interasseForiY},
        {"POSYALBERO", double(dimensions.posAlberoY)},
        {"POSXALBERO", double(dimensions.posAlberoX)},
        {"ABOCCA", double(dimensions.aBocca)},
        {"LBOCCA", double(dimensions.lBocca)},
        {"QUOTAF", double(dimensions.quotaF)},
        {"Q1", double(dimensions.q1)},
    };
    exporter.BuildFanAt(module, fan);
    if (IsECFan(true))
        return;

    if (HasMotor()) {
        // The motor sits on its slide over the base frame, with its shaft across the unit: before the fan, or beside
        // it past the fan's shaft.
        const double motorLength = std::max(infoMotore.motorLength - kShaftLength, 1.0);
        const double motorPlate = std::max(plate, 2 * infoMotore.shaftHeight);
        const double slideLength = std::max(double(infoMotore.lunSlitta), motorLength);
        const bool beside = IsMotorBeside();
        const double shaftEnd = fan.Z + std::max(dimensions.larghezzaTot, dimensions.larghezza);
        const double centre = beside ? shaftEnd + slideLength / 2 : across + dimensions.larghezza / 2.0 - p;
        C3DComponent slide;
        slide.X = beside ? fan.X + (dimensions.lHorz - motorPlate) / 2 : motorAlong - p;
        slide.Y = up - frame.hAmm - frame.hProfilo1 - p;
        slide.values = {{"LSLITTA", motorPlate},
                        {"PSLITTA", slideLength},
                        {"ALTSLITTA", double(std::max(infoMotore.slideHeight, 1))},
                        {"PERNO", infoMotore.shaftDiameter}};
        slide.Z = centre - slide["PSLITTA"] / 2;

        C3DComponent motor;
        motor.model = Format("%sP-%s-%.2f kw", infoMotore.poles, infoMotore.frameText, infoMotore.kw);
        motor.X = slide.X;
        motor.Y = slide.Y + slide["ALTSLITTA"];
        motor.Z = centre - motorLength / 2;
        motor.values = {{"LEN", motorLength}, {"HALBERO", motorPlate}, {"LALBERO", kShaftLength}};
        exporter.BuildMotorAt(module, motor);
        exporter.BuildSlideAt(module, slide);
    }

    // The base frame: cross rails on the floor, a rubber mount at each end of them, and the lengthwise rails on the
    // mounts under the fan, each rail a square section of its profile's height.
    if (!frame.senzaBasamento && frame.hProfilo > 0 && frame.hProfilo1 > 0) {
        const double floor = GetPanelGap(), lower = frame.hProfilo, upper = frame.hProfilo1;
        const double start = motorAlong - p, length = GetLenBas1(fan.X + dimensions.lHorz - start);
        const double width = std::min(GetLenBasVent(dimensions.larghezza), double(dimensions.larghezza));
        const double side = fan.Z + (dimensions.larghezza - width) / 2;
        for (const double x : {start, start + length - lower}) {
            C3DComponent rail;
            rail.model = Format("BAS%.0f", lower);
            rail.X = x;
            rail.Y = floor;
            rail.Z = side;
            rail.flag = kCrosswise;
            rail.sideOffset = lower;
            rail.values = {{"LEN", width}};
            exporter.BuildFanLengthPartAt(module, rail);
            for (const double z : {side, side + width - kMountSize}) {
                C3DComponent mount;
                mount.model = "AMMGOMMA";
                mount.X = x + lower / 2;
                mount.Y = floor + lower;
                mount.Z = z;
                mount.values = {{"ALTEZZA", frame.hAmm}, {"DIAMETRO", kMountSize}};
                if (frame.hAmm > 0)
                    exporter.BuildFanOutletAt(module, mount);
            }
        }
        for (const double z : {side, side + width - upper}) {
            C3DComponent rail;
            rail.model = Format("BAS%.0f", upper);
            rail.X = start;
            rail.Y = floor + lower + frame.hAmm;
            rail.Z = z;
            rail.flag = kLengthwise;
            rail.sideOffset = upper;
            rail.values = {{"LEN", length}};
            exporter.BuildFanLengthPartAt(module, rail);
        }
    }

    // The flexible joint from the outlet to the panel.
    C3DComponent joint;
    joint.model = "GIUNTOAV";
    joint.X = fan.X + dimensions.lHorz + dimensions.quotaF;
    joint.Y = fan.Y + dimensions.altVent - dimensions.aBocca;
    joint.Z = fan.Z + (dimensions.larghezza - dimensions.lBocca) / 2.0 + kJointSideShift;
    joint.values = {
        {"SPESGIUNTO", GetLenGiunto()}, {"HGIUNTO", double(dimensions.aBocca)}, {"LGIUNTO", double(dimensions.lBocca)}};
    exporter.BuildJointAt(module, joint);
}
