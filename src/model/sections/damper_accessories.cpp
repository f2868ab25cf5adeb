/*
 * Ties the type of a section that holds a damper to the accessories that describe that damper, and
 * turns the chosen servo value into a kind of actuator. ServoOf gets the holder's set from
 * AccessoriesOfDamper, asks the holder for the value of that set's servo accessory and looks it up
 * in kServoValues. The sets are constants handed out by reference, so all callers read the same
 * objects. IsChosenIn is the matching test for the yes-or-no parts of a set.
 */
#include "model/sections/damper_accessories.h"

#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"

namespace {

constexpr int kMiddleDamperPosition = 34;

// The fallback set of AccessoriesOfDamper. Here openingOnly and internal read the same accessory,
// so they are two values of one choice.
constexpr DamperAccessories kFirstSet{.position = acc::DamperPosition,
                                      .openingOnly = {acc::DamperKind, val::NoDamper},
                                      .internal = {acc::DamperKind, val::InternalDamper},
                                      .tight = {264, 959},
                                      .manual = {acc::DamperControl, val::DamperManual},
                                      .servo = acc::DamperServo,
                                      .grille = {acc::DamperGrille, val::DamperGrille},
                                      .joint = {acc::DamperJoint, val::DamperJoint},
                                      .hood = {acc::DamperHood, val::DamperHood},
                                      .mesh = {acc::DamperMesh, val::DamperMesh},
                                      .noFlange = {344, 2975}};
constexpr DamperAccessories kSecondSet{.position = acc::SecondDamperPosition,
                                       .openingOnly = {acc::SecondDamperKind, val::NoSecondDamper},
                                       .internal = {acc::SecondDamperKind, val::InternalSecondDamper},
                                       .tight = {269, 972},
                                       .manual = {acc::SecondDamperControl, val::SecondDamperManual},
                                       .servo = acc::SecondDamperServo,
                                       .grille = {acc::SecondDamperGrille, val::SecondDamperGrille},
                                       .joint = {acc::SecondDamperJoint, val::SecondDamperJoint},
                                       .hood = {acc::SecondDamperHood, val::SecondDamperHood},
                                       .mesh = {acc::SecondDamperMesh, val::SecondDamperMesh},
                                       .noFlange = {349, 2990}};
/// The damper between the two air lines carries no parts.
constexpr DamperAccessories kMiddleSet{.position = kMiddleDamperPosition,
                                       .openingOnly = {acc::MiddleDamperKind, val::NoMiddleDamper},
                                       .internal = {acc::MiddleDamperKind, val::WithMiddleDamper},
                                       .tight = {270, 974},
                                       .manual = {acc::MiddleDamperControl, val::MiddleDamperManual},
                                       .servo = acc::MiddleDamperServo};
// There is no noFlange here, so it stays {0, 0}; HasFlangePlate tests a recovery's flange with its
// own kNoRecoveryFlange.
constexpr DamperAccessories kRecoverySet{.position = acc::RecoveryDamperPosition,
                                         .openingOnly = {acc::RecoveryDamperKind, val::NoRecoveryDamper},
                                         .internal = {acc::RecoveryDamperKind, val::InternalRecoveryDamper},
                                         .tight = {290, 2031},
                                         .manual = {acc::RecoveryDamperControl, val::RecoveryDamperManual},
                                         .servo = acc::RecoveryDamperServo,
                                         .grille = {acc::RecoveryDamperGrille, val::RecoveryDamperGrille},
                                         .joint = {acc::RecoveryDamperJoint, val::RecoveryDamperJoint},
                                         .hood = {acc::RecoveryDamperHood, val::RecoveryDamperHood},
                                         .mesh = {acc::RecoveryDamperMesh, val::RecoveryDamperMesh}};
// Has no position or internal choice, so those stay 0 and a reader of this set must not take them
// for real accessories.
constexpr DamperAccessories kRecirculationSet{
    .openingOnly = {acc::Recirculation, val::NoRecirculation}, .manual = {158, 407}, .servo = 224};

/// The catalogue's values for each kind, in the order of the sets above.
constexpr std::pair<ServoKind, std::array<int, 5>> kServoValues[] = {
    {ServoKind::OnOff, {627, 629, 633, 631, 635}},
    {ServoKind::Modulating, {642, 643, 634, 644, 646}},
    {ServoKind::SpringReturn, {2033, 2037, 2041, 2045, 2049}},
    {ServoKind::ThreePoint, {2034, 2038, 2042, 2046, 2050}},
    {ServoKind::OnOff230, {2035, 2039, 2043, 2047, 2051}},
    {ServoKind::ThreePoint230, {2036, 2040, 2044, 2048, 2052}},
};

} // namespace

bool DamperAccessories::Choice::IsChosenIn(const CBaseSect& holder) const
{
    // A part left at its default asks the holder for accessory 0 and compares the answer with 0,
    // so check that the set has the part before relying on the result.
    return holder.GetValAccessorio(accessory) == value;
}

// The type alone decides. Sub-dampers can be typed as three-way boxes, such as the first one of a
// two-way box, and then take the second set whatever their host is.
const DamperAccessories& AccessoriesOfDamper(SectionType holderType)
{
    switch (holderType) {
    case SectionType::ThreeWayMixingBox: return kSecondSet;
    case SectionType::MixingSubDamper: return kMiddleSet;
    case SectionType::RecoveryDamper: return kRecoverySet;
    case SectionType::RecirculationDamper: return kRecirculationSet;
    default: return kFirstSet;
    }
}

ServoKind ServoOf(const CBaseSect& holder)
{
    const int chosen = holder.GetValAccessorio(AccessoriesOfDamper(holder.GetSectType()).servo);
    // Searches whole rows, not just the column of the holder's set. This works because no value
    // occurs in two rows; a new value must keep that so. For a three-way box whose servo accessory
    // holds 2037, the third row matches and the result is SpringReturn.
    for (const auto& [kind, values] : kServoValues)
        if (std::ranges::count(values, chosen) > 0)
            return kind;
    // Reached when the chosen value is in no row, which includes a holder with no actuator chosen.
    return ServoKind::None;
}
