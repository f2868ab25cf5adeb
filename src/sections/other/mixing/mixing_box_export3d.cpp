// The mixing box's dampers in the unit's 3-D model, each on the face that its position accessory names, and the
// flexible joint of a one-way box.

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/other/mixing/mixing_box.h"

#include <algorithm>

namespace {

/// Of the damper joint accessory: none fitted.
constexpr int kNoDamperJoint = 56;
/// The joint's frame is set off the damper's corner by this much, up and across, mm.
constexpr double kJointInset = 20;

enum class Face { None, End, Top, Bottom, Side, OppositeSide };

/// The face of a damper by its position accessories: that of the box's own dampers, else that of the second ones.
Face FaceOf(const CCamereMiscela& damper)
{
    const int own = damper.GetValAccessorio(acc::DamperPosition);
    const int second = damper.GetValAccessorio(acc::SecondDamperPosition);
    if (IsOneOf(own, val::DamperOnEnd, val::DamperOnWholeEnd) || second == val::SecondDamperOnEnd)
        return Face::End;
    if (own == val::DamperOnTop || second == val::SecondDamperOnTop)
        return Face::Top;
    if (own == val::DamperOnBottom || second == val::SecondDamperOnBottom)
        return Face::Bottom;
    if (own == val::DamperOnSide || second == val::SecondDamperOnSide)
        return Face::Side;
    if (IsOneOf(own, val::DamperOnOppositeSide, val::DamperOnFarSide) || second == val::SecondDamperOnFarSide)
        return Face::OppositeSide;
    return Face::None;
}

/// A damper with blades, not an opening alone.
bool HasBlades(const CCamereMiscela& damper)
{
    const int kind = damper.GetValAccessorio(acc::DamperKind), second = damper.GetValAccessorio(acc::SecondDamperKind);
    return (kind != kNoAccessory && kind != val::NoDamper) || (second != kNoAccessory && second != val::NoSecondDamper);
}

} // namespace

void CCamereMiscela::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti || IsSubDamper())
        return;
    const COffer& offer = Offer();
    const double x = Layout().start;
    const infoPannelliSezione* record = ExportModule(offer, module);
    const int part = record ? record->tipoModulo : 0;
    const bool upperRow = record && record->superiore;

    switch (GetSectType()) {
    case SectionType::OneWayMixingBox: {
        if (GetValAccessorio(acc::DamperKind) != val::NoDamper)
            AddSerranda3D(x, module, exporter);
        if (GetValAccessorio(acc::DamperJoint) == kNoDamperJoint)
            break;
        // At the unit's inlet the joint stands ahead of the box; elsewhere at its damper.
        double joint = x;
        if (IsFirst()) {
            const double wall = offer.GetSpessPannPos() / 2;
            if (offer.unit.Verticale)
                joint = x - offer.GetProf();
            else if (Damper().internal)
                joint = x - offer.GetProf() - GetLenGiunto(false);
            else
                joint = x - GetLenGiunto(false) - wall;
        }
        AddGiuntoAntivibrante3D(joint, Damper(), module, exporter);
        break;
    }
    case SectionType::TwoWayMixingBox:
        if (GetValAccessorio(acc::DamperKind) != val::NoDamper)
            AddSerranda3D(x, module, exporter);
        if (m_pCamera2 && m_pCamera2->GetValAccessorio(acc::SecondDamperKind) != val::NoSecondDamper)
            m_pCamera2->AddSerranda3D(x, module, exporter);
        break;
    case SectionType::ThreeWayMixingBox: {
        const double H = GetHeight(), limit = offer.build.ALTMONOBLOCCO3SERRANDE;
        const bool horizontalKind = GetConfigInt("TIPO3SERRORIZ") == 1 && !offer.unit.Verticale;
        const auto hasBlades = [](CCamereMiscela& damper) {
            return damper.GetValAccessorio(acc::SecondDamperKind) != val::NoSecondDamper;
        };
        // A box in two modules: each has the damper whose opening the casing cut in its end wall, and the first the
        // damper between them.
        if (IsInTwoRows() && part <= 1) {
            CCamereMiscela& here = part == 0 ? FirstModuleDamper() : SecondModuleDamper();
            if (!horizontalKind && hasBlades(here))
                here.AddSerranda3D(x, module, exporter);
            if (part == 0)
                AddMiddleDamper3D(x, module, exporter);
            break;
        }
        // The box's own damper, with the part of the box that carries it.
        const bool ownHere = (H <= limit && part == 0) || (H > limit && upperRow);
        if (ownHere && !horizontalKind && hasBlades(*this))
            AddSerranda3D(x, module, exporter);
        // The supply side's damper: with the lower row of a box shipped whole, or with its rear part.
        CCamereMiscela* supply = m_pCamera3.get();
        if (!supply || !hasBlades(*supply))
            break;
        const bool cutAcross = GetLength() > GetMaxLenModulo();
        const bool supplyHere = cutAcross ? !offer.unit.Verticale && part == 1 : !horizontalKind && !upperRow;
        if (supplyHere)
            supply->AddSerranda3D(x, module, exporter);
        break;
    }
    default: break;
    }
}

void CCamereMiscela::AddSerranda3D(double x, int module, C3DIntegrator& exporter)
{
    CCamereMiscela& box = Box();
    const COffer& offer = Offer();
    const infoSerranda& record = Damper();
    if (record.width <= 0 || record.height <= 0 || record.posX.empty() || record.posY.empty())
        return;
    const bool inspectedFromOne = offer.unit.latoispezione == 1;
    int face = -1;
    switch (FaceOf(*this)) {
    case Face::End: {
        if (!HasBlades(*this))
            return;
        const int position = box.GetPosition();
        const bool far = position == offer.GetSectionCount() || (position == 1 && offer.unit.Verticale) ||
                         (offer.layout.topAfter.last != kNoSection && position == offer.layout.topAfter.last + 1);
        face = far ? damper_face::End : damper_face::Start;
        break;
    }
    case Face::Top: face = damper_face::Top; break;
    case Face::Bottom: face = damper_face::Bottom; break;
    case Face::Side: face = inspectedFromOne ? damper_face::Side : damper_face::FarSide; break;
    case Face::OppositeSide: face = inspectedFromOne ? damper_face::FarSide : damper_face::Side; break;
    case Face::None: return;
    }
    ExportSectionDampers(exporter, module, box, *this, record, face, x);
}

// The damper between the two modules lies in the opening of the first one's roof, inside it, behind the box of the
// damper on the module's end face, which reaches CASSASERRANDA into it: its own place along the roof would stand it in
// that box.
void CCamereMiscela::AddMiddleDamper3D(double x, int module, C3DIntegrator& exporter)
{
    CCamereMiscela* middle = m_pCamera2.get();
    const COffer& offer = Offer();
    const bool opened = offer.build.TIPODIVISIONE3SERR != 0 && !offer.unit.FIANCO;
    if (!middle || !opened || middle->GetValAccessorio(acc::MiddleDamperKind) == val::NoMiddleDamper ||
        middle->Has({acc::Recirculation, val::NoRecirculation}))
        return;
    infoSerranda damper = middle->Damper();
    if (damper.width <= 0 || damper.height <= 0 || damper.posY.empty())
        return;
    damper.posY.front() = std::max(damper.posY.front(), double(offer.build.CASSASERRANDA));
    ExportSectionDampers(exporter, module, *this, *middle, damper, damper_face::Top, x);
}

void CCamereMiscela::AddGiuntoAntivibrante3D(double x, const infoSerranda& record, int module, C3DIntegrator& exporter)
{
    if (record.width <= 0 || record.height <= 0 || record.posX.empty() || record.posY.empty())
        return;
    const COffer& offer = Offer();
    C3DComponent joint;
    joint.model = "GIUNTOAV";
    joint.X = x;
    if (IsLast())
        joint.X -= 2 * offer.GetProf() + (record.internal ? offer.build.CASSASERRANDA : 0);
    joint.Y = record.posY.front() + kJointInset;
    // Across from the side that the damper's own place is measured from, so that the joint stands on its damper.
    joint.Z = record.posX.front() + kJointInset;
    joint.values = {{"SPESGIUNTO", GetLenGiunto(false)}, {"HGIUNTO", record.height}, {"LGIUNTO", record.width}};
    exporter.BuildJointAt(module, joint);
}
