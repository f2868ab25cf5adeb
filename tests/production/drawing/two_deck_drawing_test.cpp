// What a production engineer reads in the drawing of a unit with two decks, read back by an outside reader: only what
// belongs to the side elevation and the plan is drawn there, every frame stands where the casing puts its module,
// a damper between the decks lies within the plan's row, and the dimension rows keep clear of the frames.

#include "model/sections/accessory_ids.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/other/mixing/mixing_box.h"
#include "support/sample_offers.h"

namespace {

class TwoDeckDrawingTest : public SectionDxfTest {
protected:
    /// Where the drawing starts the module along the unit: a vertical unit's upper line stands over its lower one,
    /// any other unit's modules stand where the casing puts them.
    static double StartOf(const COffer& offer, int index)
    {
        return offer.unit.Verticale ? drawing::VerticalModuleStart(offer, index) : offer.Casing().m_moduli[index].posX;
    }

    /// How many of the outlines and dimensions that the sections made for an end face of the unit the drawing shows,
    /// at their module's place; `made` counts those that the sections made.
    static int EndFaceShapesDrawn(const COffer& offer, const QJsonArray& entities, int& made)
    {
        const std::vector<QJsonObject> outlines = EntitiesOfType(entities, "LWPOLYLINE");
        const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
        int drawn = 0;
        made = 0;
        for (int index = 0; index < std::ssize(modules); ++index) {
            const double x = StartOf(offer, index);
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
};

TEST_F(TwoDeckDrawingTest, WhatTheSectionsDrawForAnEndFaceStaysOutOfTheSideElevation)
{
    // The reference unit's plate exchanger draws its dampers' faces and their heights for the outlet end; a one-deck
    // box with its damper on the roof draws the damper's face in both end faces.
    ReferenceUnit reference;
    TestUnit roofDamper(6, 0, {SectionType::OneWayMixingBox, SectionType::CellFilter, SectionType::Fan});
    roofDamper.Find<CCamereMiscela>().SetValAccessorio(acc::DamperPosition, val::DamperOnTop);
    for (int index = 0; index < roofDamper.offer.GetSectionCount(); ++index)
        roofDamper.At(index).Selection().OnCalcola();
    for (COffer* offer : {&reference.offer, &roofDamper.offer}) {
        SCOPED_TRACE(offer->unit.Verticale ? "the reference unit" : "the box with a roof damper");
        const QJsonArray entities = DrawAndRead(*offer);
        int made = 0;
        EXPECT_EQ(EndFaceShapesDrawn(*offer, entities, made), 0);
        EXPECT_GE(made, 2);
    }
}

} // namespace
