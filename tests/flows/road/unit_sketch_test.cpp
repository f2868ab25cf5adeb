#include "core/format.h"
#include "core/profile.h"
#include "support/inked_pictures.h"
#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/strip_view.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using enum SectionType;

namespace {

constexpr QRgb kFilterInk = qRgb(255, 0, 0);
constexpr QRgb kCoilInk = qRgb(0, 0, 255);

class UnitSketch : public FlowTest {
protected:
    /// A section's picture of a maker's own, as wide as the deck is high, drawn between `from` and `to`.
    void WritePicture(const QString& name, int from, int to, const char* colour) const
    {
        ASSERT_TRUE(WriteInkedPicture(m_pictures.filePath(name + ".svg"), 100, from, to, colour));
    }

    /// Neighbours of the same height in the sketch, which stand on the same deck, do not overlap. What stands out
    /// above a section, such as a damper on its top, makes it taller, and it is left out.
    void ExpectNoOverlap(const QString& name)
    {
        std::vector<QRectF> shown;
        for (const CBaseSect* section : Offer().Sections())
            if (const QRectF rect = Frame().Strip().SectionRect(*section); !rect.isEmpty())
                shown.push_back(rect);
        std::ranges::sort(shown, {}, [](const QRectF& rect) { return rect.left(); });
        constexpr double kPixel = 0.5;
        int pairs = 0;
        for (size_t one = 0; one < shown.size(); ++one) {
            const auto next = std::find_if(shown.begin() + one + 1, shown.end(), [&](const QRectF& other) {
                return std::abs(other.top() - shown[one].top()) < kPixel &&
                       std::abs(other.bottom() - shown[one].bottom()) < kPixel;
            });
            if (next == shown.end())
                continue;
            EXPECT_GE(next->left(), shown[one].right() - kPixel)
                << name << ": the section at x = " << shown[one].left();
            ++pairs;
        }
        EXPECT_GT(pairs, 3) << name;
    }

    /// Prints the open offer to PDF and answers its pages as pictures.
    std::vector<QImage> PrintedPages(const QString& name)
    {
        PrintOfferToPdf(name);
        QProcess reader;
        reader.start("pdftoppm", {"-png", "-r", "100", ArtifactPath(name + ".pdf"), ArtifactPath(name + "_page")});
        EXPECT_TRUE(reader.waitForFinished(60000));
        std::vector<QImage> pages;
        const QDir folder(ArtifactPath(""));
        for (const QString& file : folder.entryList({name + "_page*.png"}, QDir::Files, QDir::Name))
            pages.push_back(QImage(folder.filePath(file)));
        EXPECT_FALSE(pages.empty()) << name;
        return pages;
    }

    QTemporaryDir m_extra;
    QDir m_pictures{m_extra.path()};
};

// A maker's pictures with blank ends, in the installation's folder of extra drawings: the filter drawn from 10 to 60
// of its width and the coil from 40 to 90. Their blank ends, 40 + 40, are more than the most a neighbour closes up by,
// 20/35 of the deck, so the coil stands 57.1 over the filter and 22.9 of blank stays between what they draw. Both
// show whole, in the sketch and on the printed page alike.
TEST_F(UnitSketch, TwoNeighboursCloseUpOverTheBlankEndsOfTheirPictures)
{
    WriteProfileString("Path", "ExtraDisegniPath", m_extra.path());
    WritePicture("sintetico", 10, 60, "#ff0000");
    WritePicture("battCalda", 40, 90, "#0000ff");
    StartAsUser();
    NewUnit(10000);
    const CBaseSect& filter = AddSection(CellFilter);
    const CBaseSect& coil = AddSection(HotWaterCoil);
    ui::Click(View(), "calculate");
    ASSERT_EQ(Offer().GetSectionCount(), 2);
    Frame().Strip().Select(nullptr);
    ui::Screenshot(Frame(), "sketch_closing_up");

    constexpr double kMost = 20.0 / 35, kBlankBetween = 0.8 - kMost, kDrawn = 0.5; // of the deck
    const QRectF first = Frame().Strip().SectionRect(filter), second = Frame().Strip().SectionRect(coil);
    EXPECT_NEAR((first.right() - second.left()) / first.height(), kMost, 0.01) << "the coil over the filter";

    const auto expectBothWhole = [&](const QImage& picture, double deck, const QString& where) {
        const Columns red = ColumnsOf(picture, kFilterInk), blue = ColumnsOf(picture, kCoilInk);
        ASSERT_GT(red.Width(), 0) << where;
        ASSERT_GT(blue.Width(), 0) << where;
        EXPECT_NEAR(red.Width(), kDrawn * deck, 2) << where << ": the filter shows whole";
        EXPECT_NEAR(blue.Width(), kDrawn * deck, 2) << where << ": the coil shows whole";
        EXPECT_NEAR(blue.first - red.last - 1, kBlankBetween * deck, 2) << where << ": the blank between them";
    };
    expectBothWhole(Frame().Strip().grab().toImage(), first.height(), "the sketch");

    Price();
    Save();
    for (const QImage& page : PrintedPages("closing_up")) {
        const Columns red = ColumnsOf(page, kFilterInk);
        if (red.Width() <= 0)
            continue;
        // Across the page the deck is as high as what the filter draws.
        int top = page.height(), bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            if (page.pixel((red.first + red.last) / 2, y) == kFilterInk) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        expectBothWhole(page, bottom - top + 1, "the printed page");
        return;
    }
    ADD_FAILURE() << "no page shows the unit";
}

// The sample's own pictures are drawn to their ends: no section covers a neighbour's casing, door, filter or coil.
TEST_F(UnitSketch, NoSectionOfTheSampleOffersStandsOverAnother)
{
    StartAsUser();
    for (const char* file : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        const QString name = QString(file).chopped(4);
        ImportThroughWindow(file);
        Frame().Strip().Select(nullptr);
        ui::Screenshot(Frame(), "sketch_" + name);
        ExpectNoOverlap(name);
        PrintedPages("sample_" + name);
    }
}

} // namespace
