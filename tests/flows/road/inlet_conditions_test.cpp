// The main window's summary of a unit: the air and the liquids that its coils start from.

#include "model/offer/offer.h"
#include "support/ui/flow_test.h"
#include "ui/frame/strip_view.h"

#include <QLabel>

using enum SectionType;

namespace {

/// The captions of a card of the summary.
QStringList CaptionsOf(const QWidget& card)
{
    QStringList captions;
    for (const QLabel* label : card.findChildren<QLabel*>())
        captions << label->text();
    return captions;
}

} // namespace

class InletConditionsFlow : public FlowTest {
protected:
    /// Clicks beside the sections, where the summary of the unit comes back.
    QWidget& Summary()
    {
        QTest::mouseClick(&Frame().Strip(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(View().objectName(), "summary");
        return View();
    }
};

// A unit without a mixing box takes in outdoor air: the sample's 32 °C 50 % in summer and -5 °C 80 % in winter, not
// the room's 26 °C and 20 °C. One that cools with a direct-expansion coil names no chilled water, and its coil's drop
// is the refrigerant's.
TEST_F(InletConditionsFlow, TheSummaryGivesTheAirThatEntersTheUnitAndTheCoolersOwnLiquid)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    ASSERT_EQ(Offer().unit.TEMPESTRICIR, 26);
    EXPECT_EQ(ui::TextOf(Summary(), "summerAir"), "32.0 °C - 50 % ");
    EXPECT_EQ(ui::TextOf(Summary(), "winterAir"), "-5.0 °C - 80 % ");
    EXPECT_EQ(ui::TextOf(Summary(), "summerLiquid"), "7.0 °C - 12.0 °C");

    AddSection(DirectExpansionCoil);
    ui::Click(View(), "calculate");
    QWidget& summary = Summary();
    ui::Screenshot(Frame(), "summary-direct-expansion");
    EXPECT_EQ(ui::TextOf(summary, "summerLiquid"), "");
    EXPECT_EQ(ui::TextOf(summary, "winterLiquid"), "70.0 °C - 60.0 °C");
    const QStringList captions = CaptionsOf(ui::Find(summary, "primary"));
    EXPECT_TRUE(captions.contains("Refrigerant pressure drop")) << captions.join(", ").toStdString();
    EXPECT_FALSE(captions.contains("Water pressure drop"));

    // A mixing box mixes 30 % of it with the room's 26 °C 50 %.
    OpenView(*Offer().GetSection(0));
    AddSection(TwoWayMixingBox);
    EXPECT_EQ(ui::TextOf(Summary(), "summerAir"), "27.8 °C - 51 % ");
}
