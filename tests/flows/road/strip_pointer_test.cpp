// The pointer over the strip: what it finds and names is what the strip shows, after every kind of change of the unit,
// and a move over it costs far less than laying the unit out.

#include "model/offer/unit_drawing.h"
#include "support/inked_pictures.h"
#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/strip_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>

#include <ctime>
#include <functional>

using enum SectionType;

namespace {

/// Seconds of this thread's processor time, which the load of other programs does not stretch.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + 1e-9 * now.tv_nsec;
}

/// The least time of a few runs.
double LeastSeconds(const std::function<void()>& work)
{
    constexpr int kRuns = 3;
    double least = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const double start = ThreadSeconds();
        work();
        least = std::min(least, ThreadSeconds() - start);
    }
    return least;
}

class StripPointer : public FlowTest {
protected:
    CZELView& Strip() const { return Frame().Strip(); }

    void MoveTo(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, Strip().mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&Strip(), &move);
    }

    /// What the tool tip names at the point: the section's name, or nothing.
    static QString ToolTipAt(QPoint point, CZELView& strip)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, strip.mapToGlobal(point));
        QApplication::sendEvent(&strip, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    QString ToolTipAt(QPoint point) const { return ToolTipAt(point, Strip()); }

    /// The strip as it is on the screen now, its hover and selection included.
    QImage Shown() const
    {
        Strip().repaint();
        return Strip().grab().toImage();
    }

    /// The pointer finds, names and lights up each section where a strip that never painted before lays it out. The
    /// middle of a section may show another that stands over it.
    void ExpectPointsAtTheUnitAsItIs(const std::string& after)
    {
        Strip().Select(nullptr);
        CZELView fresh(Frame().Document());
        fresh.resize(Strip().size());
        int found = 0;
        for (const CBaseSect* section : Offer().Sections()) {
            const QRectF rect = fresh.SectionRect(*section);
            if (rect.isEmpty())
                continue;
            EXPECT_EQ(Strip().SectionRect(*section), rect) << after << ", section " << section->GetPosition();
            const QPoint centre = rect.center().toPoint();
            const QString named = ToolTipAt(centre, fresh);
            EXPECT_EQ(ToolTipAt(centre), named) << after << ", section " << section->GetPosition();
            if (named != section->GetSectionName())
                continue;
            ++found;

            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&Strip(), &leave);
            const QImage plain = Shown();
            MoveTo(centre);
            EXPECT_TRUE(rect.toAlignedRect().adjusted(-1, -1, 1, 1).contains(DifferingPixels(plain, Shown())))
                << after << ": the highlight of section " << section->GetPosition() << " stands where it is drawn";
        }
        EXPECT_GT(found, 1) << after;
    }
};

// What was painted last answers the pointer: after a section inserted, one deleted, a length changed, a section put on
// the other deck, which moves the next, and another unit opened, it answers for the unit as it is, shown and not yet
// shown.
TEST_F(StripPointer, ThePointerFindsTheSectionsAsTheUnitIsAfterEachChange)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    AddSection(CellFilter);
    CBaseSect& coil = AddSection(HotWaterCoil);
    ui::Click(View(), "calculate");
    CBaseSect& fan = AddSection(Fan);
    Shown();
    ExpectPointsAtTheUnitAsItIs("three sections");

    OpenView(coil);
    Shown();
    AddSection(BagFilter);
    ExpectPointsAtTheUnitAsItIs("a section inserted");

    Shown();
    messages.Expect(fan.GetSectionName(), Answer::Yes);
    UseContextMenu(fan, "deleteSection");
    ExpectPointsAtTheUnitAsItIs("a section deleted");

    // A section's symbol does not grow with its length: the length shows in the figures once the unit is priced.
    OpenView(coil);
    auto& tabs = ui::Find<QTabWidget>(View(), "tabs");
    tabs.setCurrentIndex(tabs.count() - 1);
    Shown();
    ui::Click(View(), "useCustomLength");
    const int length = coil.GetLength();
    ui::Enter(View(), "customLength", QString::number(length + 300));
    ASSERT_EQ(coil.GetLength(), length + 300);
    ExpectPointsAtTheUnitAsItIs("the coil made longer");

    CBaseSect& filter = *Offer().GetSection(0);
    const QRectF before = Strip().SectionRect(coil);
    Shown();
    UseContextMenu(filter, "changeDeck");
    ExpectPointsAtTheUnitAsItIs("the filter on the upper deck");
    EXPECT_NE(Strip().SectionRect(coil), before) << "the coil moves under the filter";

    Shown();
    messages.Allow("Save the changes", Answer::No);
    ImportThroughWindow(kReferenceUnitOffer);
    ExpectPointsAtTheUnitAsItIs("another unit opened");
}

// A move of the pointer within a section of the reference unit, and its tool tip, look at the strip as painted.
TEST_F(StripPointer, AMoveOverTheReferenceUnitCostsFarLessThanItsDrawing)
{
    StartAsUser(kEnglish);
    ImportThroughWindow(kReferenceUnitOffer);
    Strip().Select(nullptr);
    Shown();
    const CBaseSect& section = *Offer().GetSection(0);
    const QPoint centre = Strip().SectionRect(section).center().toPoint();
    MoveTo(centre);
    Shown();

    const double drawing = LeastSeconds([&] { UnitDrawing(Offer(), {.marks = true}); });
    const double pointing = LeastSeconds([&] {
        MoveTo(centre + QPoint(1, 0));
        MoveTo(centre);
        EXPECT_EQ(ToolTipAt(centre), section.GetSectionName());
    });
    constexpr double kFarLess = 20;
    EXPECT_LT(kFarLess * pointing, drawing)
        << "two moves and a tool tip against one drawing, seconds: " << pointing << " and " << drawing;
}

} // namespace
