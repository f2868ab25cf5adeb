/*
 * Writes, finds and deletes the picture that belongs to a template unit, and compares it with the
 * drawing it is made from. The unit's id is the key, so the tests set one by hand instead of
 * saving the unit. An empty path from FindTemplatePicture means that there is no picture.
 */
#include "model/offer/template_picture.h"

#include "model/offer/unit_drawing.h"

#include "core/database.h"
#include "core/paths.h"
#include "formats/pictures/picture_image.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class TemplatePicture : public SampleTest {};

TEST_F(TemplatePicture, EverySampleTemplateUnitHasAPicture)
{
    const Rows units = CDBTemplate().OpenQuery("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE");
    ASSERT_FALSE(units.empty());
    for (const Row& unit : units) {
        CPictureImage picture;
        // The width is asked for only after a successful load, since && stops at the first
        // failure.
        EXPECT_TRUE(picture.Load(FindTemplatePicture(unit.Int("IDOFFERRIGHE"))) && picture.GetWidth() > 0)
            << unit.Int("IDOFFERRIGHE");
    }
}

TEST_F(TemplatePicture, IsTheUnitsDrawingAndGoesWithTheUnit)
{
    TestUnit unit(6, 8000, {CellFilter, HotWaterCoil, Fan});
    unit.offer.unit.IDOfferRighe = 9001;
    EXPECT_TRUE(FindTemplatePicture(9001).isEmpty());

    ASSERT_TRUE(WriteTemplatePicture(unit.offer));
    const QString written = FindTemplatePicture(9001);
    EXPECT_TRUE(written.startsWith(FolderPath(Folder::Templates))) << written;
    CPictureImage picture;
    ASSERT_TRUE(picture.Load(written));
    // Written at the drawing's own size: three sections side by side are wider than a deck is high.
    const CPictureImage drawing = RecordUnitDrawing(unit.offer);
    // One pixel of difference is allowed for rounding.
    EXPECT_NEAR(picture.GetWidth(), drawing.GetWidth(), 1);
    EXPECT_NEAR(picture.GetHeight(), drawing.GetHeight(), 1);
    EXPECT_GT(picture.GetWidth(), picture.GetHeight());

    DeleteTemplatePicture(9001);
    EXPECT_TRUE(FindTemplatePicture(9001).isEmpty());
    DeleteTemplatePicture(9001); // a picture that is gone already is no fault
}

TEST_F(TemplatePicture, AUnitWithoutSectionsLeavesNone)
{
    TestUnit unit(6, 8000, {CellFilter});
    unit.offer.unit.IDOfferRighe = 9002;
    ASSERT_TRUE(WriteTemplatePicture(unit.offer));
    ASSERT_FALSE(FindTemplatePicture(9002).isEmpty());

    unit.offer.RemoveAllSections();
    // With nothing to draw the call still succeeds, and it removes the picture written before, so
    // that no outdated one stays behind.
    EXPECT_TRUE(WriteTemplatePicture(unit.offer));
    EXPECT_TRUE(FindTemplatePicture(9002).isEmpty());
}

} // namespace
