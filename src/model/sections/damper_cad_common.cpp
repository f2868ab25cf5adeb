// The sizes, part choices and object templates that every damper object of the production drawing shares.

#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"
#include "production/drawing/structure_geometry.h"

#include <algorithm>
#include <array>

namespace damper_cad {

namespace {

struct Fitted {
    int accessory;
    int value;
};

// True as soon as one pair matches; an empty list gives false.
bool AnyOf(const CBaseSect& section, std::initializer_list<Fitted> choices)
{
    return std::ranges::any_of(choices, [&](Fitted f) { return section.GetValAccessorio(f.accessory) == f.value; });
}

// The part values of the first damper of a mixing box, of its others and of a heat recovery's, in that order: the
// side-wall stack reads only the first two.
constexpr std::array<Fitted, 3> kBox{{{acc::DamperBox, val::DamperBox},
                                      {acc::SecondDamperBox, val::SecondDamperBox},
                                      {acc::RecoveryDamperBox, val::RecoveryDamperBox}}};
constexpr std::array<Fitted, 3> kGrille{{{acc::DamperGrille, val::DamperGrille},
                                         {acc::SecondDamperGrille, val::SecondDamperGrille},
                                         {acc::RecoveryDamperGrille, val::RecoveryDamperGrille}}};
constexpr std::array<Fitted, 3> kHood{{{acc::DamperHood, val::DamperHood},
                                       {acc::SecondDamperHood, val::SecondDamperHood},
                                       {acc::RecoveryDamperHood, val::RecoveryDamperHood}}};
constexpr std::array<Fitted, 3> kJoint{{{acc::DamperJoint, val::DamperJoint},
                                        {acc::SecondDamperJoint, val::SecondDamperJoint},
                                        {acc::RecoveryDamperJoint, val::RecoveryDamperJoint}}};

bool Fits(const CBaseSect& damper, const std::array<Fitted, 3>& part, bool sideWall)
{
    // The cut goes by place in the array, so the recovery pair must stay last in each part's list.
    const auto end = sideWall ? part.begin() + 2 : part.end();
    return std::any_of(part.begin(), end, [&](Fitted f) { return damper.GetValAccessorio(f.accessory) == f.value; });
}

// Choosing one of these values removes the plate, which is why HasFlangePlate negates the test.
// The first two pairs repeat the noFlange entries of kFirstSet and kSecondSet and have to change
// with them.
constexpr Fitted kNoFlange{344, 2975};
constexpr Fitted kNoSecondFlange{349, 2990};
constexpr Fitted kNoRecoveryFlange{378, 3121};

} // namespace

// Copies everything at construction, so a Sizes does not follow later changes to the offer. The
// wall is half of GetSpessPannPos(): 50 gives 25. A negative SPESSFLANGIA counts as 0.
Sizes::Sizes(const COffer& offer)
    : box(offer.build.CASSASERRANDA), prof(offer.GetProfiloTelaio()), dimp(offer.GetDimProfilo()),
      wall(offer.GetSpessPannPos() / 2), gap(COffer::kSheetGap), flange(std::max(GetConfigValue("SPESSFLANGIA"), 0.0)),
      vertical(offer.unit.Verticale), onTop(offer.layout.onTop), returnPosition(offer.unit.PosRipresa),
      count(offer.GetSectionCount()), drawingSide(offer.unit.latoispezione == 1 ? 0 : 1)
{
}

double SecondPartOffset(const COffer& offer)
{
    // With a base of 1000 and a profile of 50 this is 1100: the full result for a side-by-side
    // unit, and the start of the sum for the others.
    const double beside = offer.GetBaseOmega(kWholeUnit) + 2 * offer.GetDimProfilo();
    if (offer.unit.FIANCO)
        return beside;
    const double compartment =
        offer.unit.VanoTecnico != 0 && offer.IsLatoVanoTecnico(0) ? offer.GetBaseVanoTecnico() : 0;
    return beside + drawing::kPlanRowGap + compartment;
}

double SecondPartShift(const CBaseSect& host, const infoPannelliSezione& module)
{
    return IsHeatRecovery(host.GetSectType()) && module.superiore ? SecondPartOffset(host.Offer()) : 0;
}

int SideView(const COffer& offer, int side)
{
    // With latoispezione 1 the drawing side is 0, so side 0 gives FarSide and side 1 gives Side;
    // any other value swaps them.
    return side == Sizes(offer).drawingSide ? cad_view::FarSide : cad_view::Side;
}

bool ActuatorsAbove()
{
    return GetConfigInt("LATOATTUATORI") == 1;
}

// A flag in the record is enough by itself, and no accessory can switch it off. `sideWall` narrows
// only the accessory test, so a recovery's damper in a side wall shows its parts through the
// record's flags alone.
Parts PartsOf(const CBaseSect& damper, bool sideWall)
{
    const infoSerranda& record = damper.Damper();
    return {.box = record.box || Fits(damper, kBox, sideWall),
            .grille = record.grille || Fits(damper, kGrille, sideWall),
            .hood = record.hood || Fits(damper, kHood, sideWall),
            .joint = record.joint || Fits(damper, kJoint, sideWall)};
}

// The order of the tests matters: an internal damper has no plate even if its record asks for one,
// and the record's flag in turn outweighs a "no flange" accessory. After that the host's type
// picks the one accessory to read, and a host of any other type gets no plate.
bool HasFlangePlate(const CBaseSect& host, const CBaseSect& damper, bool internal, bool withRecovery)
{
    if (internal)
        return false;
    if (damper.Damper().flange)
        return true;
    const SectionType type = host.GetSectType();
    // Compares addresses, so a section that draws its own damper must pass itself as both
    // arguments, not a copy.
    const bool own = &damper == &host;
    // A two-way box's first sub-damper and a three-way box's second are typed as three-way boxes.
    const bool firstOfTwoWay = type == SectionType::TwoWayMixingBox && !own;
    const bool secondOfThreeWay =
        type == SectionType::ThreeWayMixingBox && !own && damper.GetSectType() == SectionType::ThreeWayMixingBox;
    if (type == SectionType::OneWayMixingBox || (type == SectionType::TwoWayMixingBox && !firstOfTwoWay))
        return !AnyOf(damper, {kNoFlange});
    // A three-way box's sub-damper of another type matches none of these branches and ends at
    // false.
    if ((type == SectionType::ThreeWayMixingBox && (secondOfThreeWay || own)) || firstOfTwoWay)
        return !AnyOf(damper, {kNoSecondFlange});
    if (withRecovery && IsHeatRecovery(type))
        return !AnyOf(damper, {kNoRecoveryFlange});
    return false;
}

bool IsOpening(const CBaseSect& host, const CBaseSect& damper, Stack stack)
{
    if (damper.Damper().openingOnly)
        return true;
    // Taken from the host, not the damper, and used only for the top and bottom stack: there the
    // second damper's kind counts only in a two-way or three-way box.
    const bool mixing = IsOneOf(host.GetSectType(), SectionType::TwoWayMixingBox, SectionType::ThreeWayMixingBox);
    switch (stack) {
    case Stack::EndFace:
        return AnyOf(damper, {{acc::DamperKind, val::NoDamper},
                              {acc::RecoveryDamperKind, val::NoRecoveryDamper},
                              {acc::SecondDamperKind, val::NoSecondDamper}});
    case Stack::TopOrBottom:
        return AnyOf(damper, {{acc::DamperKind, val::NoDamper}, {acc::RecoveryDamperKind, val::NoRecoveryDamper}}) ||
               (mixing && AnyOf(damper, {{acc::SecondDamperKind, val::NoSecondDamper}}));
    // The recovery's kind is not read here, so a recovery's hole in a side wall is recognised only
    // by its record's openingOnly.
    case Stack::Side:
        return AnyOf(damper, {{acc::DamperKind, val::NoDamper}, {acc::SecondDamperKind, val::NoSecondDamper}});
    }
    return false;
}

bool IsAtBottom(const CBaseSect& damper)
{
    const int first = damper.GetValAccessorio(acc::DamperPosition);
    // A first position other than -1 settles the answer; the second accessory is read only when
    // the first gives -1.
    if (first != -1)
        return first == val::DamperOnBottom;
    return damper.GetValAccessorio(acc::SecondDamperPosition) == val::SecondDamperOnBottom;
}

// Narrower than FaceOfDamperPosition, which also counts DamperOnOppositeSide as a side.
bool StandsOnSide(const CBaseSect& damper)
{
    return AnyOf(damper, {{acc::DamperPosition, val::DamperOnSide},
                          {acc::DamperPosition, val::DamperOnFarSide},
                          {acc::SecondDamperPosition, val::SecondDamperOnSide},
                          {acc::SecondDamperPosition, val::SecondDamperOnFarSide},
                          {acc::RecoveryDamperPosition, val::RecoveryDamperOnSide}});
}

infoOggettiCad Template(CBaseSect& host, int position, bool dashed, double penScale)
{
    infoOggettiCad object;
    object.testo1 = host.m_damperLayer.isEmpty() ? QString::fromLatin1(kLayer) : host.m_damperLayer;
    // Each call takes the next number from the casing's counter. Shapes that belong together must
    // therefore come from one template, as the damper's face and its flange outline do in
    // AddCadSerrandaFrontale.
    object.numero = ++host.Offer().Casing().drawingObjects;
    object.posizione = host.m_detachedDrawing ? -1 : position;
    if (dashed) {
        object.valore = kDashed;
        object.testo2 = QString::number(penScale);
    }
    return object;
}

// Overwrites the object in place and returns it, so one template can be reshaped and added again
// and again; fields not set here keep their last values.
infoOggettiCad& Line(infoOggettiCad& object, double x1, double y1, double x2, double y2)
{
    object.tipo = cad_kind::Line;
    object.x1 = x1;
    object.y1 = y1;
    object.x2 = x2;
    object.y2 = y2;
    return object;
}

infoOggettiCad& Rect(infoOggettiCad& object, double x1, double width, double y1, double y2)
{
    object.tipo = cad_kind::Rectangle;
    object.x1 = x1;
    // For a rectangle x2 holds the signed width, not the far edge, while y2 is a coordinate: x1
    // 100, width 900, y1 50 and y2 560 span 100 to 1000 across and 50 to 560 up.
    object.x2 = width;
    object.y1 = y1;
    object.y2 = y2;
    return object;
}

// Takes the object by value, so setting the view leaves the caller's template unchanged and it can
// go into several views in turn.
void Add(infoPannelliSezione& module, infoOggettiCad object, int view)
{
    object.vista = view;
    module.oggettiCad.AddObject(object);
}

} // namespace damper_cad
