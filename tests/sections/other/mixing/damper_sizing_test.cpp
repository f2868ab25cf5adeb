/*
 * Checks how dampers are sized and placed on a box, and a few things that depend on them: the air
 * line a box belongs to, parts standing out of the casing, and sound attenuation. The first test
 * calls the size search alone with fixed limits; the others build a unit and read the damper that
 * the box holds. Choose sets an accessory and recalculates, so a damper read after it is already
 * sized for the new choice. Expected sizes follow from the air flow, the velocity limit and the
 * clear face of the section.
 */
#include "box_unit.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "model/casing/module.h"
#include "model/sections/attenuation.h"
#include "model/sections/damper_placement.h"
#include "model/sections/damper_search.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using DamperTest = BoxTest;

// Runs the search on an end face with the limits fixed, so that a test varies only air flow, face,
// role and the verdict of the validator. That verdict is the same for whichever candidate the
// search offers, which lets a test refuse them all.
DamperRow Search(double airFlow, int faceWidth, int faceHeight, int role = 1, bool accept = true)
{
    return SearchDamperSize({.airFlow = airFlow,
                             .velocity = 5,
                             .maxRatio = 4,
                             .face = DamperFace::End,
                             .role = role,
                             .internal = IsMixingDamperRole(role),
                             .room = faceWidth,
                             .unitFaceWidth = faceWidth,
                             .unitFaceHeight = faceHeight,
                             .omega = 50,
                             .smallestPanel = 100,
                             .longestDamper = 2000,
                             .validate = [=](DamperCandidate&) { return accept; }});
}

auto IsRow(int count, int width, int height)
{
    return testing::FieldsAre(count, width, height);
}

TEST_F(DamperTest, TheSearchEndsWithADamperThatCanBeMade)
{
    // 10000 m³/h at 5 m/s need 0.556 m²: 1200 mm between two panels, and five blades.
    EXPECT_THAT(Search(10000, 1575, 1270), IsRow(1, 1200, 510));
    // A validator that refuses every candidate must not leave the search empty-handed: the same
    // size comes back. Its width leaves (1575 - 1200 - 2 * 50) / 2 = 137.5 mm for the panel at
    // either side, above the smallest of 100.
    EXPECT_THAT(Search(10000, 1575, 1270, 1, false), IsRow(1, 1200, 510));
    // 1400 x 410 mm is 0.574 m², so the same 2.78 m³/s passes at 4.8 m/s, still below the limit of
    // 5.
    EXPECT_THAT(Search(10000, 1575, 1270, 3), IsRow(1, 1400, 410));
    // Too much air for one damper between the two air lines.
    EXPECT_THAT(Search(70000, 3000, 1200, 3), IsRow(2, 1200, 1710));

    // No width suits so little air on so wide a face.
    SetConfigValue("MINALTSERRANDA", 0);
    EXPECT_THAT(Search(300, 2200, 1200), IsRow(1, 100, 210));

    SetConfigValue("TIPOCALCOLOSERR", 1);
    // The damper now takes the full width of the face. A height of 210 would be enough for the
    // velocity, at 4.2 m/s, but 410 is the first of the 100 mm steps within maxRatio: 1575 / 310 =
    // 5.1, 1575 / 410 = 3.8.
    EXPECT_THAT(Search(5000, 1575, 1270), IsRow(1, 1575, 410));
}

TEST_F(DamperTest, EverySizeAndPositionGetsDampersThatFitWithinTheVelocityLimit)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {OneWayMixingBox, Silencer});
        CCamereMiscela& box = unit.Find<CCamereMiscela>();
        // This reference stays good through the loop because Choose recalculates the box's damper
        // in place.
        const infoSerranda& damper = box.Damper();
        for (const int position : {val::DamperOnEnd, val::DamperOnTop, val::DamperOnBottom, val::DamperOnSide,
                                   val::DamperOnOppositeSide, val::DamperOnWholeEnd}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", position " << position);
            Choose(box, acc::DamperPosition, position);
            const DamperFace face = FaceOfDamperPosition(position);
            const int faceHeight = unit.offer.GetAltOmega(kWholeUnit);

            EXPECT_GT(box.DamperVelocity(), 1.5);
            EXPECT_LE(box.DamperVelocity(), 6.2);
            EXPECT_LE(damper.width, unit.offer.build.maxDamperLength);
            EXPECT_LE(damper.count * damper.width,
                      face == DamperFace::Side ? faceHeight : unit.offer.GetBaseOmega(kWholeUnit));
            // On a side wall the damper's width runs up the face and its height along the box, so
            // posX is the coordinate that goes with the height. On the roof and floor the height
            // also runs along the box, but is measured by posY.
            EXPECT_LE((face == DamperFace::Side ? damper.posX : damper.posY).front() + damper.height,
                      face == DamperFace::End ? faceHeight : box.GetLength());
        }
    }
}

TEST_F(DamperTest, ABoxOnTheReturnLineIsSizedForReturnAir)
{
    // Slower return dampers tell the two lines apart: the one-way box just before the three-way box is on the return
    // line, the one behind the fan on the supply line.
    ASSERT_TRUE(CDBMacchine().ExecuteSQL("UPDATE LIMITISERRANDE SET VELOCITA = 3 WHERE RUOLO = 2"));
    // The limits may already have been read, so the caches are emptied before the unit is built;
    // otherwise the edited velocity could go unnoticed.
    ResetCaches();
    TestUnit unit(8, 10000, {Silencer, OneWayMixingBox, ThreeWayMixingBox, Fan, OneWayMixingBox});
    ASSERT_EQ(unit.offer.unit.PosRipresa, 2);
    std::vector<double> velocities;
    for (CBaseSect* section : unit.offer.Sections())
        if (section->Is(OneWayMixingBox))
            velocities.push_back(static_cast<CCamereMiscela*>(section)->Damper().velocity);
    // These are the limits the dampers were sized by, not the speeds reached, which is why they
    // compare exactly: 3 from the edited row for the return line, 5 for the supply line.
    EXPECT_THAT(velocities, ElementsAre(3, 5));
}

TEST_F(DamperTest, ATypedSizeIsChecked)
{
    TestUnit unit(8, 10000, {OneWayMixingBox, Silencer}); // a face of 1575 x 1270
    const struct {
        double width, height;
        bool internal, accepted;
        const char* why;
    } cases[] = {{1575, 550, false, true, "the whole face"},          {1200, 510, false, true, "between two panels"},
                 {1500, 510, false, false, "a sliver of panel"},      {400, 1110, false, false, "too narrow"},
                 {1200, 1310, false, false, "higher than the face"},  {1200, 210, false, false, "11 m/s"},
                 {1575, 510, true, false, "no room for the linkage"}, {1200, 1210, true, false, "no room above"}};
    // Each case is copied because CheckDamperSize may change the height it is given. The 550 of
    // the first case has to come back ending in 10, like the heights of blades in 100 mm steps,
    // and the remainder is checked for refused sizes too.
    for (auto typed : cases) {
        EXPECT_EQ(unit.At(0).CheckDamperSize(typed.width, typed.height, val::DamperOnEnd, typed.internal, 10000),
                  typed.accepted)
            << typed.why;
        EXPECT_EQ(int(typed.height) % 100, 10);
    }
}

TEST_F(DamperTest, AnOpeningPlacedByHandStaysWhereItFits)
{
    TestUnit unit(8, 10000, {OneWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    infoSerranda& damper = box.Damper();
    box.DamperState().POSSERR = true;
    damper.posX = {200};
    damper.posY = {1000};
    box.Recalculate();
    // A damper of 1200 mm from 200 ends at 1400, inside the face of 1575, so posX is kept. From
    // 1000 a height of 510 would end at 1510, above the face of 1270, so posY is pulled down to
    // 760.
    EXPECT_EQ(damper.posX.front(), 200);
    EXPECT_EQ(damper.posY.front(), 1270 - damper.height);

    std::array<double, 4> span{};
    PlaceLinkedDampers(box, box, DamperAxis::X, span, wall::Outlet);
    EXPECT_EQ(span[3] - span[2], damper.width);
}

TEST_F(DamperTest, PartsStandOutFromTheCasing)
{
    TestUnit unit(8, 10000, {OneWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    Choose(box, acc::DamperHood, val::DamperHood);
    // The overhang expected below is worked out from this height, so a change in sizing fails here
    // first.
    ASSERT_EQ(box.Damper().height, 510);
    EXPECT_EQ(GetIngombroSerranda(box, &box, false), 237 + 28); // 508 / tan 65°
}

TEST_F(DamperTest, SectionsAndCasingAttenuate)
{
    TestUnit unit(8, 10000, {OneWayMixingBox, Silencer});
    for (int type = 1; type <= 43; ++type)
        EXPECT_TRUE(FindAttenuation(type)) << type;
    // The data sheet finds the same panel by its key.
    EXPECT_EQ(unit.offer.build.attenuation, *FindAttenuation(200 + unit.offer.unit.SpessorePannelli));

    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    Choose(box, acc::DamperKind, val::NoDamper);
    Choose(box, acc::DamperGrille, val::DamperGrille);
    box.CalcSoundAttenuation(0);
    // The second call must replace the first result: if the two were added together, more would be
    // taken off the spectrum than the 1 to 3 dB a band expected below.
    box.CalcSoundAttenuation(0);
    OctaveBands spectrum;
    spectrum.fill(80);
    box.SubtractAttenuation(spectrum);
    EXPECT_THAT(spectrum, ElementsAre(79, 79, 79, 78, 78, 77, 77, 77));
}

TEST_F(DamperTest, EachLineHasItsOwnFanToBeDownstreamOf)
{
    // Nothing reads this object; it only has to exist while the unit does. Locals are destroyed in
    // reverse order, so it must be declared before the unit.
    const StandInSections plain;
    TestUnit unit(8, 10000, {Silencer, Fan, ThreeWayMixingBox, Fan, Silencer});
    std::vector<bool> downstream;
    for (CBaseSect* section : unit.offer.Sections()) {
        if (section->Is(Silencer) || section->Is(ThreeWayMixingBox))
            downstream.push_back(section->IsDownstreamOfFan());
    }
    // The three-way box comes after the first fan and still does not count as downstream, because
    // that fan belongs to the return line. Only the last silencer, behind the second fan, does.
    EXPECT_THAT(downstream, ElementsAre(false, false, true));
}

} // namespace
