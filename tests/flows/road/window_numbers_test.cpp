// The window's figures in the window's language, beside one another as the user reads them: the header, the start
// summary and the printed humidifier.

#include "support/sample_offers.h"
#include "support/ui/cut_texts.h"
#include "support/ui/desktop_font.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/shown_words.h"

#include <QLabel>
#include <QRegularExpression>

using enum SectionType;

namespace {

using WindowNumbers = FlowTest;

/// The texts of the header that are cut, or that lie beyond its edge where it cannot show them.
QStringList CutOrHiddenIn(const QWidget& header)
{
    QStringList hidden = ui::CutIn(header);
    for (const QLabel* label : header.findChildren<QLabel*>())
        if (!header.rect().contains(QRect(label->mapTo(&header, QPoint()), label->size())))
            hidden << label->text();
    return hidden;
}

} // namespace

TEST_F(WindowNumbers, TheHeaderAndTheSummaryWriteTheirFiguresInTheWindowsLanguage)
{
    const struct {
        const char* language;
        const char* outdoorAir;
        const char* dimensionsLabel;
        QChar decimalSign;
    } languages[] = {{kItalian, "32,0 °C - 50 %", "Dimensioni (lungh. x largh. x alt.)", ','},
                     {kEnglish, "32.0 °C - 50 %", "Dimensions (L x W x H)", '.'}};
    for (const auto& [language, outdoorAir, dimensionsLabel, decimalSign] : languages) {
        SCOPED_TRACE(language);
        StartAsUser(language);
        NewUnit(10000);
        ui::Trigger(Frame(), "refresh");
        EXPECT_EQ(ui::TextOf(Frame(), "summerAir").trimmed(), outdoorAir);
        ui::Screenshot(Frame(), QString("summary_%1").arg(language));

        AddSection(BagFilter);
        AddSection(Fan);
        ui::Click(View(), "calculate");
        Price();
        const QString weight = ui::TextOf(Frame(), "infoWeight");
        const QString area = ui::TextOf(Frame(), "infoArea");
        EXPECT_TRUE(weight.contains(decimalSign)) << weight.toStdString();
        EXPECT_TRUE(area.contains(decimalSign)) << area.toStdString();
        EXPECT_TRUE(ui::ShownTexts(ui::Find(Frame(), "infoBar")).contains(dimensionsLabel));
        ui::Screenshot(Frame(), QString("header_%1").arg(language));
    }
}

// A casing that pricing widened for a section keeps its label and its order, length first, with the widest width
// beside the unit's own.
TEST_F(WindowNumbers, AWidenedCasingsDimensionsKeepTheirLabelAndOrder)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    AddSection(Fan);
    ui::Click(View(), "calculate");
    Price();
    // As a fan wider than the casing leaves it: 300 mm wider over the profiles.
    const int width = Offer().GetBaseEsternaTot();
    Offer().build.keptWidth.supplyFan = width + 300 - 2 * Offer().GetProf();
    Frame().Document().NotifyUnitChanged();
    const QString expected = QString("%1x%2 (max %3)x%4 mm")
                                 .arg(Offer().layout.length)
                                 .arg(width)
                                 .arg(width + 300)
                                 .arg(Offer().unit.AltezzaMacchina);
    EXPECT_EQ(ui::TextOf(Frame(), "infoDimensions"), expected);
    ui::Screenshot(Frame(), "header_widened_it");
}

// Every section's page groups the air flow by thousands in the page's language; the humidifiers did not.
TEST_F(WindowNumbers, AHumidifiersAirFlowIsGroupedAsEverySectionsIs)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    AddSection(PackHumidifier);
    Price();
    Save();
    const QString text = PrintOfferToPdf("pack_humidifier_it", kItalian);
    EXPECT_FALSE(text.contains(QRegularExpression(R"(\b10000\b)"))) << text.toStdString();
    EXPECT_TRUE(text.contains("10.000"));
}

// In a desktop's font, on a screen of 1,366 px, the header shows each of its figures whole, in either language: a
// priced unit's dimensions with their label, its weight and its area, and a casing widened for a section.
TEST_F(WindowNumbers, TheHeaderShowsItsFiguresWholeInTheDesktopFont)
{
    const ui::DesktopFont desktop;
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        StartAsUser(language);
        NewUnit(10000);
        AddSection(BagFilter);
        AddSection(Fan);
        ui::Click(View(), "calculate");
        Price();
        const QWidget& header = ui::Find(Frame(), "infoBar");
        ui::Screenshot(Frame(), QString("header_desktop_%1").arg(language));
        EXPECT_EQ(CutOrHiddenIn(header), QStringList());

        const int width = Offer().GetBaseEsternaTot();
        Offer().build.keptWidth.supplyFan = width + 300 - 2 * Offer().GetProf();
        Frame().Document().NotifyUnitChanged();
        ui::Screenshot(Frame(), QString("header_desktop_widened_%1").arg(language));
        EXPECT_EQ(CutOrHiddenIn(header), QStringList());
    }
}

// The heat recoveries' note on their built-in filter gives its drops in the window's language, as the rest of the form
// does.
TEST_F(WindowNumbers, ARecoverysFilterNoteWritesItsDropsInTheWindowsLanguage)
{
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        StartAsUser(language);
        NewUnit(10000);
        AddSection(PlateExchanger);
        ui::Click(View(), "calculate");
        messages.Take();
        const QString note = ui::TextOf(View(), "filter");
        const QRegularExpression otherLanguage(language == kItalian ? R"(\d\.\d Pa)" : R"(\d,\d Pa)");
        EXPECT_TRUE(note.contains(" Pa")) << note.toStdString();
        EXPECT_FALSE(note.contains(otherLanguage)) << note.toStdString();
    }
}
