// What a production engineer reads in the drawing of a unit with two decks, read back by an outside reader: only what
// belongs to the side elevation and the plan is drawn there, every frame stands where the casing puts its module,
// a damper between the decks lies within the plan's row, and the dimension rows keep clear of the frames.

#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_offers.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

namespace {

/// A one-deck unit whose mixing box has its damper on the roof, calculated.
struct RoofDamperUnit : TestUnit {
    RoofDamperUnit() : TestUnit(6, 0, {SectionType::OneWayMixingBox, SectionType::CellFilter, SectionType::Fan})
    {
        Find<CCamereMiscela>().SetValAccessorio(acc::DamperPosition, val::DamperOnTop);
        for (int index = 0; index < offer.GetSectionCount(); ++index)
            At(index).Selection().OnCalcola();
    }
};

class TwoDeckDrawingTest : public SectionDxfTest {
protected:
    using Box = FrameBox;

    /// How many of the outlines and dimensions that the sections made for an end face of the unit the drawing shows,
    /// at their module's place; `made` counts those that the sections made.
    static int EndFaceShapesDrawn(const COffer& offer, const QJsonArray& entities, int& made)
    {
        const std::vector<QJsonObject> outlines = EntitiesOfType(entities, "LWPOLYLINE");
        const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
        int drawn = 0;
        made = 0;
        for (int index = 0; index < std::ssize(modules); ++index) {
            const double x = drawing::ModuleStartAlong(offer, index);
            for (const infoOggettiCad& object : modules[index].oggettiCad) {
                if (object.vista != cad_view::InletEnd && object.vista != cad_view::OutletEnd)
                    continue;
                if (object.tipo == cad_kind::Rectangle) {
                    ++made;
                    drawn += CountRectangles(outlines, x + object.x1, object.y1, x + object.x1 + object.x2, object.y2);
                } else if (object.tipo == cad_kind::VerticalDimension) {
                    ++made;
                    drawn += CountDimensions(entities, x + object.x1 + 2, object.y1, x + object.x1 + 2, object.y2);
                }
            }
        }
        return drawn;
    }

    static std::vector<Box> ElevationFrames(const COffer& offer, const QJsonArray& entities)
    {
        std::vector<Box> frames = CornerFrames(entities);
        frames.resize(std::min(frames.size(), offer.Casing().m_moduli.size()));
        return frames;
    }

    /// Each module's frame in the elevation starts where the casing puts the module, and takes up no room of another.
    static void ExpectFramesWhereTheCasingPutsThem(const std::vector<infoPannelliSezione>& modules,
                                                   const std::vector<Box>& frames)
    {
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "module " << i);
            EXPECT_NEAR(frames[i][0], modules[i].posX, 0.01);
            for (size_t j = i + 1; j < frames.size(); ++j) {
                const bool apartAlong = frames[i][2] <= frames[j][0] + 0.01 || frames[j][2] <= frames[i][0] + 0.01;
                const bool apartUp = frames[i][3] <= frames[j][1] + 0.01 || frames[j][3] <= frames[i][1] + 0.01;
                EXPECT_TRUE(apartAlong || apartUp) << "the frames of modules " << i << " and " << j << " overlap";
            }
        }
    }

    static std::vector<Box> PlanFrames(const COffer& offer, const QJsonArray& entities)
    {
        std::vector<Box> frames = CornerFrames(entities);
        frames.erase(frames.begin(), frames.begin() + std::min(frames.size(), offer.Casing().m_moduli.size()));
        return frames;
    }
};

TEST_F(TwoDeckDrawingTest, WhatTheSectionsDrawForAnEndFaceStaysOutOfTheSideElevation)
{
    // The reference unit's plate exchanger draws its dampers' faces and their heights for the outlet end; a one-deck
    // box with its damper on the roof draws the damper's face in both end faces.
    ReferenceUnit reference;
    RoofDamperUnit roofDamper;
    for (COffer* offer : {&reference.offer, &roofDamper.offer}) {
        SCOPED_TRACE(offer->unit.Verticale ? "the reference unit" : "the box with a roof damper");
        const QJsonArray entities = DrawAndRead(*offer);
        int made = 0;
        EXPECT_EQ(EndFaceShapesDrawn(*offer, entities, made), 0);
        EXPECT_GE(made, 2);
    }
}

TEST_F(TwoDeckDrawingTest, AUnitWithItsReturnLineOnTopDrawsEveryFrameWhereTheCasingPutsItsModule)
{
    // The upper row before the wheel is longer than the lower one: the casing ends it where the wheel, which spans
    // both decks, starts, and the lower row's first module stands under its end.
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    COffer& offer = document.Offer();
    const QJsonArray entities = DrawAndRead(offer);
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const std::vector<Box> frames = ElevationFrames(offer, entities);
    ASSERT_EQ(frames.size(), modules.size());
    const double P = offer.GetDimProfilo();
    ExpectFramesWhereTheCasingPutsThem(modules, frames);
    // The unit's length, as its dimension gives it, ends at the last frame's outlet end.
    EXPECT_NEAR(frames.back()[0] + modules.back().lunghezza + 2 * P, offer.layout.length, 0.01);
}

TEST_F(TwoDeckDrawingTest, ADamperInTheRoofOrBetweenTheDecksLiesInItsRowOfThePlan)
{
    // The reference unit's three-way box has its damper between the decks; a one-deck box has one on its roof.
    ReferenceUnit reference;
    RoofDamperUnit roofDamper;
    // Its actuator and flange stand out of the casing by less than this, mm.
    constexpr double kReach = 150;
    for (COffer* offer : {&reference.offer, &roofDamper.offer}) {
        SCOPED_TRACE(offer->unit.Verticale ? "the reference unit" : "the box with a roof damper");
        const QJsonArray entities = DrawAndRead(*offer);
        const std::vector<Box> plan = PlanFrames(*offer, entities);
        ASSERT_FALSE(plan.empty());
        double planTop = -1e12;
        for (const Box& frame : plan)
            planTop = std::max(planTop, frame[3]);
        int looked = 0;
        for (const QJsonObject& outline : EntitiesOfType(entities, "LWPOLYLINE")) {
            const std::array<double, 4> box = Bounds(outline);
            if (outline["layer"].toString() != "SERRANDE" || box[1] > planTop + kReach)
                continue; // the elevation's
            const bool inRow = std::ranges::any_of(plan, [&](const Box& frame) {
                return box[0] >= frame[0] - kReach && box[2] <= frame[2] + kReach && box[1] >= frame[1] - kReach &&
                       box[3] <= frame[3] + kReach;
            });
            EXPECT_TRUE(inRow) << "a damper outline from (" << box[0] << ", " << box[1] << ") to (" << box[2] << ", "
                               << box[3] << ")";
            ++looked;
        }
        EXPECT_GE(looked, 2);
    }
}

TEST_F(TwoDeckDrawingTest, EachFramesChainOfProfileDimensionsKeepsClearOfTheFramesOfTheElevation)
{
    // Over the lower deck stands the upper one: the lower frames' chains rise above the unit, over the upper frames'.
    ReferenceUnit reference;
    CZELDoc wheelDocument;
    ImportSampleOffer(wheelDocument, kWheelUnitsOffer);
    for (COffer* offer : {&reference.offer, &wheelDocument.Offer()}) {
        SCOPED_TRACE(offer->unit.Verticale ? "the reference unit" : "the wheel unit");
        const QJsonArray entities = DrawAndRead(*offer);
        const std::vector<Box> frames = ElevationFrames(*offer, entities);
        const std::vector<infoPannelliSezione>& modules = offer->Casing().m_moduli;
        ASSERT_EQ(frames.size(), modules.size());
        // The corner blocks stand inside the frame's far edges by the profile and the corner's size.
        const double P = offer->GetProf(), reach = P + 20;
        int chained = 0, aboveUpperDeck = 0;
        for (int index = 0; index < std::ssize(modules); ++index) {
            const double start = drawing::ModuleStartAlong(*offer, index);
            for (const infoOmega& profile : modules[index].pareti[wall::SideB]) {
                if (profile.orizzontale || profile.soloDivisione)
                    continue;
                // The profile's width, measured in the chain above its frame.
                const double x = static_cast<int>(start + P + profile.posx);
                for (const QJsonObject& dimension : EntitiesOfType(entities, "DIMENSION")) {
                    const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
                    const double y = a[1].toDouble();
                    if (!Near(a[0].toDouble(), x) || !Near(b[0].toDouble(), x + P) || !Near(b[1].toDouble(), y) ||
                        y < 0)
                        continue;
                    ++chained;
                    aboveUpperDeck += y > frames[index][3] + 1000 ? 1 : 0;
                    for (const Box& frame : frames) {
                        const bool along = x + P > frame[0] && x < frame[2] + reach;
                        EXPECT_FALSE(along && y > frame[1] && y < frame[3] + reach)
                            << "module " << index << ": the chain at " << y << " runs through the frame from "
                            << frame[1] << " to " << frame[3] + reach;
                    }
                }
            }
        }
        EXPECT_GE(chained, 3);
        // The wheel unit's lower module under the upper row has no profile in its side wall.
        EXPECT_GE(aboveUpperDeck, offer->unit.Verticale ? 1 : 0);
    }
}

} // namespace

namespace {

// The long wheel's section is cut across: each part has a frame of its own, of the part's length and height, that
// stands where the casing puts the part and is drawn as the first module's is; the wheel is drawn once, with the front.
TEST_F(TwoDeckDrawingTest, AWheelCutAcrossDrawsAFrameForEachPartAndItsWheelOnce)
{
    for (const auto& [shippingHeight, lengths, height] : kLongUprightWheelShipping) {
        SCOPED_TRACE(testing::Message() << "shipped up to " << shippingHeight);
        SetConfigValue("ALTMONOBLOCCO", shippingHeight);
        TestUnit unit;
        CRecupRotativoSect& wheel = AddLongUprightWheel(unit);
        COffer& offer = unit.offer;
        const QJsonArray entities = DrawAndRead(offer, QString("long_upright_wheel_%1").arg(shippingHeight));
        const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
        const std::vector<Box> frames = ElevationFrames(offer, entities);
        ASSERT_EQ(frames.size(), modules.size());
        const double P = offer.GetDimProfilo();
        ASSERT_EQ(P, 50);
        // Where the corners stand within a frame's outline, as the first module, a cell filter, shows.
        const double insetAlong = frames[0][2] - frames[0][0] - (modules[0].lunghezza + 2 * P);
        const double insetUp = frames[0][3] - frames[0][1] - modules[0].altezza;
        ExpectFramesWhereTheCasingPutsThem(modules, frames);
        std::vector<double> drawn;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (modules[i].Holds(&wheel)) {
                drawn.push_back(frames[i][2] - frames[i][0] - insetAlong);
                EXPECT_NEAR(frames[i][3] - frames[i][1], height + insetUp, 0.01) << "module " << i;
            }
        }
        EXPECT_EQ(drawn, lengths);
        EXPECT_NEAR(frames.back()[0] + modules.back().lunghezza + 2 * P, offer.layout.length, 0.01);

        const auto [front, start] = ModuleOf(offer, wheel);
        ASSERT_TRUE(front);
        const double x = start + wheel.Layout().start + wheel.GetPosXRuota(), y = wheel.GetPosYRuota(0);
        EXPECT_EQ(CountRectangles(OfSection(entities, "LWPOLYLINE", wheel.GetPosition()), x, y,
                                  x + wheel.WheelThickness(), y + wheel.WheelHeight()),
                  1);
    }
}

} // namespace
