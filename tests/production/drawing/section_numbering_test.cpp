/*
 * Checks what drawing a unit writes back to the sections of its model: a number for each labelled
 * section and the area that its blocks take up. Each test prices a reference unit first, draws it
 * through the shared fixture, then compares the sections with each other or with the placed
 * graphics.
 */
#include "drawing_fixture.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/structure_drawing.h"
#include "support/sample_offers.h"

#include <set>

namespace {

using namespace cad;

class SectionNumbering : public DrawingTest {
protected:
    void DrawStructure(COffer& offer)
    {
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, offer);
    }
};

TEST_F(SectionNumbering, TheDrawingNumbersTheSectionsInTheModelOnceEachAndAgainEachDrawing)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    for (CBaseSect* section : unit.offer.Sections())
        EXPECT_EQ(section->m_drawingNumber, -1);
    // The second pass draws the same offer again, so numbering that ran on from the first pass
    // would no longer start at 1.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        DrawStructure(unit.offer);
        // One number a labelled section, running from 1 over the whole unit.
        std::set<int> numbers;
        int labelled = 0;
        for (CBaseSect* section : unit.offer.Sections()) {
            if (section->m_drawingNumber == -1)
                continue;
            ++labelled;
            numbers.insert(section->m_drawingNumber);
        }
        // Also keeps the set from being empty when its first and last numbers are read below. With
        // 5 labelled sections, 5 distinct numbers from 1 to 5 leave no gap or repeat.
        ASSERT_GT(labelled, 3);
        EXPECT_EQ(std::ssize(numbers), labelled);
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), labelled);
    }
}

TEST_F(SectionNumbering, ASectionsDrawingAreaHoldsTheBlocksPlacedForIt)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    DrawStructure(unit.offer);
    // The blocks tagged with a section's number, as the drawing placed them.
    int tagged = 0;
    for (const auto& graphic : drawing.Current()->Graphics()) {
        const auto tag = graphic->attributes.find("IDSECTION");
        // A missing tag gives 0, as does text that is not a number, and both are skipped below.
        const int number = tag == graphic->attributes.end() ? 0 : tag->second.toInt();
        if (graphic->kind != Kind::BlockReference || number < 1)
            continue;
        ++tagged;
        // Tags count from 1 but GetSection from 0, so tag 3 is looked up at index 2.
        const CBaseSect::DrawingArea& area = unit.offer.GetSection(number - 1)->m_drawingArea;
        const Extents extents = drawing.Current()->ExtentsOf(*graphic);
        ASSERT_FALSE(area.empty);
        EXPECT_LE(area.left, extents.left);
        EXPECT_GE(area.right, extents.right);
        EXPECT_LE(area.bottom, extents.bottom);
        EXPECT_GE(area.top, extents.top);
    }
    EXPECT_GT(tagged, 0) << "the doors' and coils' blocks";
    // A section that the drawing placed nothing for has no area.
    for (CBaseSect* section : unit.offer.Sections()) {
        if (section->GetIdSezione() == SectionType::Junction) {
            EXPECT_TRUE(section->m_drawingArea.empty);
        }
    }
}

} // namespace
