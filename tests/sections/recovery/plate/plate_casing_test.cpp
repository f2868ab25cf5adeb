/*
 * Checks the casing and the drawing of a plate heat-recovery section for its layouts. A test sets
 * the pack side and the choices, builds and settles the unit, then reads the panels, openings and
 * profiles of the modules that hold the exchanger. PartsOf is the usual way to them: it
 * recalculates the casing, so changes made just before it are taken in. OpenArea and DoorCount
 * reduce the panels to figures that can be set against the dampers and the free passage. Three
 * tests use UnitDrawing or the damper's position instead of the panels.
 */
#include "sections/recovery/plate/plate_test.h"

#include "core/config.h"
#include "core/database.h"
#include "model/casing/casing_state.h"
#include "model/offer/unit_drawing.h"
#include "model/sections/damper.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

class PlateCasing : public PlateTest {
protected:
    // Recalculates the profiles and then the panels of the whole unit, and returns copies of the
    // modules that hold the exchanger. Being copies, they keep their state when the casing is
    // calculated again, but they do not follow later changes either.
    static std::vector<infoPannelliSezione> PartsOf(CRecupStaticoSect& plates)
    {
        plates.Offer().CalcolaProfili();
        plates.Offer().CalcolaPannelli(true);
        std::vector<infoPannelliSezione> parts = plates.Offer().Casing().m_moduli;
        std::erase_if(parts, [&](const infoPannelliSezione& module) { return !module.Holds(&plates); });
        return parts;
    }

    /// m² of panels left out and of cut-outs, in one wall of all parts.
    static double OpenArea(const std::vector<infoPannelliSezione>& parts, wall::Index index)
    {
        double area = 0;
        for (const infoPannelliSezione& part : parts) {
            // A wall that is not active does not count, such as the side of a part where another
            // part adjoins.
            if (!part.pareteAttiva[index])
                continue;
            for (const svilPann& panel : part.pareti[index].pannelli) {
                // A panel left out counts with its whole clear size, and the cut-outs of every
                // panel are added. An empty panel of 500 x 1000 and a cut-out of 200 x 100 give
                // 0.52 m².
                area += panel.bEmpty ? panel.lucex * panel.lucey : 0;
                for (const lavPann& cutOut : panel.lavorazioni)
                    area += cutOut.sx * cutOut.sy;
            }
        }
        return area / 1e6;
    }

    static int DoorCount(const std::vector<infoPannelliSezione>& parts)
    {
        int count = 0;
        // Counts removable panels only, in the walls of all the parts. Other kinds of door are
        // passed over.
        for (const infoPannelliSezione& part : parts)
            for (const infoPareteSezione& side : part.pareti)
                count += std::ranges::count(side.pannelli, door_kind::Removable, &svilPann::bDoor);
        return count;
    }
};

double AreaOf(const CSerrandeSect& damper)
{
    // The area is that of a single damper, so it is multiplied by their number.
    return damper.Damper().Area() * damper.Damper().count;
}

} // namespace

TEST_F(PlateCasing, EverySizeIsPricedAndLetsBothAirsThrough)
{
    for (const Layout layout : {Layout::InLine, Layout::Vertical, Layout::TwoRows}) {
        for (int size = 1; size <= 16; ++size) {
            SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << ", size " << size);
            TestUnit unit(size);
            const COffer& offer = unit.offer;
            // The pack side follows the size of the unit here. It belongs to the base fixture and
            // is set before Build in each test.
            side = offer.GetAlt(kWholeUnit) / 100 * 100;
            CRecupStaticoSect& plates = Build(unit, layout);
            ASSERT_GT(unit.offer.GetPrice(), Money());

            const auto parts = PartsOf(plates);
            // Length times height, so in fact an area seen from the side. Each part is allowed 100
            // mm more in length, and together the parts must cover at least the section's own
            // rectangle.
            double volume = 0;
            for (const infoPannelliSezione& part : parts)
                volume += (part.lunghezza + 100) * part.altezza;
            EXPECT_GE(volume, plates.GetLength() * plates.GetHeight());

            // The free cross-section of one row in m², the same unit that OpenArea returns.
            const double passage = offer.GetBaseOmega(kWholeUnit) * offer.GetAltOmega(kWholeUnit) / 1e6;
            const double first = AreaOf(plates.FirstDamper());
            const double third = AreaOf(plates.ThirdDamper());
            const auto expectOpen = [&](wall::Index end, double area) {
                EXPECT_NEAR(OpenArea(parts, end), area, 0.1 * area) << "wall " << end;
            };
            // In the vertical layout both outer dampers share the inlet end. In the others the
            // outlet end holds the open passage and the third damper: 1.2 m² and 0.5 m² must give
            // 1.7 m², give or take 0.17. The inlet end is compared for the in-line layout only.
            if (layout == Layout::Vertical) {
                expectOpen(wall::Inlet, first + third);
            } else {
                expectOpen(wall::Outlet, passage + third);
                if (layout == Layout::InLine)
                    expectOpen(wall::Inlet, passage + first);
            }
            EXPECT_GE(DoorCount(parts), 1);
        }
    }
}

TEST_F(PlateCasing, ATallSectionIsShippedInTwoTiers)
{
    for (const Layout layout : {Layout::InLine, Layout::Vertical, Layout::TwoRows}) {
        for (const int division : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << ", division " << division);
            SetConfigValue("TIPODIVISONEREC", division);
            TestUnit unit(6);
            side = 800;
            CRecupStaticoSect& plates = Build(unit, layout);
            // Division 1 gives two parts even when the height would allow one.
            EXPECT_EQ(PartsOf(plates).size(), division == 1 ? 2u : 1u);

            // Brings the shipping limit 200 mm below the section's height, which forces two tiers
            // for every division. The unit has to settle again before the new limit shows in the
            // casing.
            unit.offer.build.ALTMONOBLOCCO = plates.GetHeight() - 200;
            Settle(unit);
            auto parts = PartsOf(plates);
            ASSERT_EQ(parts.size(), 2u);
            // Sorts by a flag, and false comes before true, so the lower tier is the first.
            std::ranges::sort(parts, {}, &infoPannelliSezione::superiore);
            EXPECT_EQ(parts[0].altezza + parts[1].altezza, plates.GetHeight());
            // The upper tier starts where the lower one ends, so there is neither gap nor overlap
            // between them.
            EXPECT_EQ(parts[1].posY, parts[0].altezza);
            EXPECT_TRUE(parts[0].pareteAttiva[wall::Bottom] && parts[1].pareteAttiva[wall::Top]);
        }
    }
}

TEST_F(PlateCasing, PacksWiderThanTheUnitWidenTheirModule)
{
    TestUnit unit(6);
    side = 800;
    CRecupStaticoSect& plates = Build(unit);
    // Measured before the packs are changed, as the reference for the comparison at the end.
    const double open = OpenArea(PartsOf(plates), wall::Inlet);
    // Written straight into the result, with only the casing recalculated afterwards. Two packs of
    // 900 need 1800: the module becomes 1900 wide and the unit's greatest width 2000.
    plates.m_risultato.exchangerCount = 2;
    plates.m_risultato.packSide = 900;

    const auto parts = PartsOf(plates);
    EXPECT_EQ(parts.front().larghezza, 1900);
    EXPECT_EQ(unit.offer.GetBaseMax(), 2000);
    // The wider module must not widen the opening towards its neighbour, so the open area stays
    // the same within 0.05 m².
    EXPECT_NEAR(OpenArea(parts, wall::Inlet), open, 0.05);
}

TEST_F(PlateCasing, DampersInTheRoofAndAnUprightFilterGetTheirPanels)
{
    SetConfigValue("ESECFILTROREC", 0);
    TestUnit unit(6, 4000);
    side = 800;
    CRecupStaticoSect& plates = Build(unit);
    for (CSerrandeSect* damper : plates.m_serrande.Outer())
        Choose(*damper, acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    Settle(unit);

    const auto parts = PartsOf(plates);
    const double dampers = AreaOf(plates.FirstDamper()) + AreaOf(plates.ThirdDamper());
    // With both outer dampers in the roof, the openings there are theirs alone, so their areas
    // must account for them within a tenth.
    EXPECT_NEAR(OpenArea(parts, wall::Top), dampers, 0.1 * dampers);
    const auto& panels = parts.front().pareti[wall::OfSide(unit.offer.unit.latoispezione)].pannelli;
    // Takes the first removable panel on the inspection side. Its width comes from the
    // configuration, and its position must be in the upper row, above the clear height of the
    // lower one.
    const auto door = std::ranges::find(panels, door_kind::Removable, &svilPann::bDoor);
    ASSERT_NE(door, panels.end());
    EXPECT_EQ(door->lucex, GetConfigValue("LENTAPPO"));
    EXPECT_GT(door->posy, unit.offer.GetAltOmega(kWholeUnit));
}

TEST_F(PlateCasing, TheSketchShowsTwoDecksInEveryLayout)
{
    QImage sheet(1200, 700, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int index = 0;
    for (const Layout layout : {Layout::InLine, Layout::Vertical, Layout::TwoRows, Layout::SideBySide}) {
        TestUnit unit(4);
        side = 600;
        CRecupStaticoSect& plates = Build(unit, layout);
        Choose(plates.FirstDamper(), acc::RecoveryDamperHood, val::RecoveryDamperHood);
        Choose(plates.ThirdDamper(), acc::RecoveryDamperJoint, val::RecoveryDamperJoint);
        EXPECT_GT(unit.offer.GetPrice(), Money());

        const UnitDrawing drawing(unit.offer);
        // Positions in the unit count from one and the places from zero. The box is two decks high
        // even for the side-by-side layout.
        EXPECT_EQ(drawing.Places()[plates.GetPosition() - 1].box.height(), 2 * UnitDrawing::kDeckHeight);
        // Puts the four sketches in two columns and two rows: index 3 lands at 600, 350. Each
        // field is 10 smaller than its cell, which keeps the sketches apart.
        painter.setTransform(drawing.FitInto(QRectF(index % 2 * 600, index / 2 * 350, 590, 340), 110));
        drawing.DrawUnit(painter);
        ++index;
    }
    sheet.save(ArtifactPath("plate_layouts.png"));
}

TEST_F(PlateCasing, AnEndOpeningIsDrawnOnlyWhereNoNeighbourStands)
{
    struct Case {
        bool upperBefore, lowerBefore, series, dampers, standsOutAhead;
    };
    // Ahead of one pack the outdoor air comes in above; packs in series let the exhaust out below.
    for (const Case c : {Case{false, false, false, true, true}, Case{true, false, false, true, false},
                         Case{true, false, true, false, true}, Case{true, true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.upperBefore << c.lowerBefore << c.series << c.dampers);
        TestUnit unit(4);
        side = 600;
        if (c.upperBefore)
            unit.Add(SectionType::BagFilter, true);
        if (c.lowerBefore)
            unit.Add(SectionType::BagFilter);
        // Sections join the unit in the order they are added. The two after the exchanger are the
        // same in every case, so only the end ahead of it varies.
        auto& plates = static_cast<CRecupStaticoSect&>(unit.Add(SectionType::PlateExchanger));
        unit.Add(SectionType::BagFilter);
        unit.Add(SectionType::CellFilter, true);
        if (c.series)
            Choose(plates, acc::PlatePacks, val::PacksInSeries);
        for (CSerrandeSect* damper : {&plates.FirstDamper(), &plates.ThirdDamper()}) {
            Choose(*damper, acc::RecoveryDamperKind, c.dampers ? val::WithRecoveryDamper : val::NoRecoveryDamper);
            Choose(*damper, acc::RecoveryDamperHood, val::RecoveryDamperHood);
        }
        Settle(unit);

        const UnitDrawing drawing(unit.offer);
        const UnitDrawing::Place& place = drawing.Places()[plates.GetPosition() - 1];
        // The reach covers what is drawn beyond the section's box. One unit of slack keeps line
        // widths and rounding from counting as an opening.
        EXPECT_EQ(place.reach.left() < place.box.left() - 1, c.standsOutAhead);
    }
}

TEST_F(PlateCasing, TheRecirculationDamperOfAnUpperLineStandsInTheTierThatDrawsIt)
{
    // The upper tier draws it, in its own heights: the damper's box stands on the pack's middle, within that tier.
    TestUnit unit(6);
    side = 800;
    CRecupStaticoSect& plates = Build(unit, Layout::TwoRows);
    Choose(plates.RecirculationDamper(), acc::Recirculation, val::WithRecirculation);
    // Lowers the shipping limit below the section's height, since the question of which tier draws
    // the damper arises only once there are two.
    unit.offer.build.ALTMONOBLOCCO = plates.GetHeight() - 200;
    Settle(unit);
    ASSERT_EQ(PartsOf(plates).size(), 2u);
    const COffer& offer = unit.offer;
    const double level = plates.GetPosYSerrandaRicircolo(0);
    // The level is measured from the bottom of the unit. With decks of 1000 and a profile of 50, a
    // damper box of 300 must start at 1000 or higher and end by 1950.
    EXPECT_GE(level, offer.GetAltEsterna(kWholeUnit));
    EXPECT_LE(level + offer.build.CASSASERRANDA, plates.GetHeight() - offer.GetProf());
}

TEST_F(PlateCasing, TheThirdDamperLeavesItsEndOnlyWhereASectionStandsInFrontOfIt)
{
    // Through one pack the exhaust leaves the upper row, where a section on top stands; through two packs in series
    // the outdoor air comes in at the lower row, which ends at the exchanger.
    for (const auto& [packs, position] :
         {std::pair{val::OnePack, val::RecoveryDamperOnTop}, std::pair{val::PacksInSeries, val::RecoveryDamperOnEnd}}) {
        SCOPED_TRACE(packs);
        TestUnit unit(6);
        side = 800;
        unit.Add(SectionType::BagFilter);
        auto& plates = static_cast<CRecupStaticoSect&>(unit.Add(SectionType::PlateExchanger));
        unit.Add(SectionType::BagFilter, true);
        Choose(plates, acc::PlatePacks, packs);
        // The end is asked for in both cases. The position after settling tells whether the choice
        // was kept or moved to the roof.
        Choose(plates.ThirdDamper(), acc::RecoveryDamperPosition, val::RecoveryDamperOnEnd);
        Settle(unit);
        EXPECT_EQ(plates.ThirdDamper().PositionValue(), position);
    }
}

TEST_F(PlateCasing, TheOutdoorDampersPostsInAVerticalUnitStartOverTheProfileBetweenTheRows)
{
    // In the end wall the upper row begins over the omega between the rows, or over a frame profile where the
    // catalogue's frame has no omegas: the posts beside the outdoor-air damper start there, 50 mm over the divider, and
    // reach the wall's top, as does the post beside the upright filter's removable panel in the side wall.
    SetConfigValue("ESECFILTROREC", 0);
    for (const bool omegas : {true, false}) {
        SCOPED_TRACE(omegas);
        // The catalogue is changed before the unit is built from it. The change is not undone
        // within the loop, so the pass with omegas has to come first.
        if (!omegas)
            Edit(CDBMacchine(), "UPDATE PROFILI SET OMEGA = 0");
        TestUnit unit(6, 4000);
        side = 800;
        unit.offer.unit.Verticale = true;
        CRecupStaticoSect& plates = Build(unit);
        Choose(plates.FirstDamper(), acc::RecoveryDamperPosition, val::RecoveryDamperOnEnd);
        Settle(unit);
        // Asserts what the figures below rest on: the frame profile is 50 in both passes, and only
        // the omega disappears.
        ASSERT_EQ(unit.offer.GetOmega(), omegas ? 50 : 0);
        ASSERT_EQ(unit.offer.GetProf(), 50);
        ASSERT_TRUE(plates.HasInnerFilter() && !plates.m_filtroObliquo);

        const auto parts = PartsOf(plates);
        ASSERT_EQ(parts.size(), 1u);
        const infoPannelliSezione& part = parts.front();
        // Heights in a wall are counted from inside the lower frame profile, so its top is the
        // height of the part less two profiles of 50. The divider is rounded down to compare with
        // the profile's whole-millimetre position.
        const double divider = std::floor(plates.GetAltOmegaRec()), top = part.altezza - 2 * 50;
        // The upright profiles of a wall that stand in the upper row, as (from, to).
        const auto upperPosts = [&](wall::Index index) {
            std::vector<std::pair<double, double>> posts;
            for (const infoOmega& profile : part.pareti[index])
                if (!profile.orizzontale && profile.posy > 0)
                    posts.emplace_back(profile.posy, profile.posy + profile.lunghezza);
            return posts;
        };
        for (const infoOmega& profile : part.pareti[wall::Inlet])
            if (profile.orizzontale && profile.posy == divider) {
                EXPECT_EQ(profile.lunghezza, part.larghezza) << "the divider crosses the wall";
            }
        // With the divider at 1000 and a part 2100 high, each post runs from 1050 to 2000. The
        // matcher also fixes the number: two posts in the end wall, one on each side of the
        // damper, and a single one in the inspection side.
        const std::pair upperRow{divider + 50, top};
        EXPECT_THAT(upperPosts(wall::Inlet), testing::ElementsAre(upperRow, upperRow));
        EXPECT_THAT(upperPosts(wall::OfSide(unit.offer.unit.latoispezione)), testing::ElementsAre(upperRow));
    }
}
