// The other sample offers' units as a workshop reads their models: written with every option of the export dialog but
// the simplified models and read back through the modelling kernel's reader, no two parts stand in one another.

#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

namespace {

using SampleUnitSolids = SampleTest;

// The wheel offer's second unit has its mixing box's roof damper in the roof's opening, past the inlet wall.
TEST_F(SampleUnitSolids, NoTwoPartsOfAnyUnitStandInOneAnother)
{
    for (const char* sample : {kWheelUnitsOffer, kSupplyUnitOffer}) {
        CZELDoc document;
        const int offer = ImportSampleOffer(document, sample);
        for (const RigheOffertaS& row : std::vector(document.Offer().units)) {
            SCOPED_TRACE(testing::Message() << sample << " unit " << row.IDOFFERRIGHE);
            ASSERT_TRUE(document.Editor().OpenOffer(offer, row.IDOFFERRIGHE));
            ASSERT_GT(document.Offer().GetPrice(), Money());
            QTemporaryDir output;
            C3DSolidExporter exporter;
            exporter.assemblaBasamento = true;
            ASSERT_TRUE(ExportAndReadBack(exporter, output.path(), document.Offer()));
            EXPECT_TRUE(PartsStandClear(exporter.StepFile()));
        }
    }
}

} // namespace
