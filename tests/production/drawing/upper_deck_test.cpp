// The upper deck of a two-deck unit in the side elevation, read back from the drawing file by an outside reader: each
// upper frame stands above the part of its module below it, and the upper line's dimensions measure those frames.

#include "drawing_fixture.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "production/drawing/structure_drawing.h"
#include "support/outside_dxf_reader.h"
#include "support/sample_offers.h"

#include <QTemporaryDir>

namespace {

/// A module's frame as its corner blocks give it: the x of its left and right corners and its bottom.
struct Frame {
    double left = 0;
    double right = 0;
    double bottom = 0;
};

class UpperDeckTest : public DrawingTest {
protected:
    /// Draws the unit, writes it and reads it back.
    QJsonObject DrawAndRead(COffer& offer)
    {
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, offer);
        const QString path = folder.filePath("upper_deck.dxf");
        EXPECT_TRUE(cad::WriteDxf(*drawing.Current(), path));
        return ReadWithOutsideReader(path);
    }

    /// The side elevation's frames, one a module in the casing's order: the elevation is drawn first, four corners
    /// a frame, the bottom left one first and the bottom right one next.
    static std::vector<Frame> ElevationFrames(const QJsonObject& read, int modules)
    {
        std::vector<QJsonObject> corners;
        for (const QJsonObject& insert : EntitiesOfType(read["entities"].toArray(), "INSERT"))
            if (insert["block"].toString().startsWith("ANG"))
                corners.push_back(insert);
        std::vector<Frame> frames;
        for (int module = 0; module < modules && 4 * module + 1 < std::ssize(corners); ++module)
            frames.push_back({corners[4 * module]["x"].toDouble(), corners[4 * module + 1]["x"].toDouble(),
                              corners[4 * module]["y"].toDouble()});
        return frames;
    }

    QTemporaryDir folder;
};

TEST_F(UpperDeckTest, EveryUpperFrameOfTheReferenceUnitStandsAboveItsLowerPartAndTheUpperLineMeasuresThem)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_TRUE(unit.offer.unit.Verticale);
    const std::vector<infoPannelliSezione>& modules = unit.offer.Casing().m_moduli;
    const int count = static_cast<int>(modules.size());
    const QJsonObject read = DrawAndRead(unit.offer);
    EXPECT_TRUE(OpensClean(read));
    const std::vector<Frame> frames = ElevationFrames(read, count);
    ASSERT_EQ(std::ssize(frames), count);

    // The lower line runs from the inlet end without gaps: the step from one frame's right corner to the next
    // frame's left one is the same everywhere.
    std::vector<int> lower, upper;
    for (int i = 0; i < count; ++i)
        (modules[i].superiore ? upper : lower).push_back(i);
    ASSERT_GE(lower.size(), 2u);
    ASSERT_GE(upper.size(), 2u);
    EXPECT_DOUBLE_EQ(frames[lower.front()].left, 0);
    const double step = frames[lower[1]].left - frames[lower[0]].right;
    EXPECT_GT(step, 0);
    for (size_t n = 1; n < lower.size(); ++n)
        EXPECT_DOUBLE_EQ(frames[lower[n]].left, frames[lower[n - 1]].right + step) << "module " << lower[n];

    // The upper part of a section spanning both decks (the exchanger at the return, the mixing box) has the x range
    // of its lower part, above it.
    int parts = 0;
    for (int i : upper) {
        if (modules[i].tipoModulo != 1)
            continue;
        ++parts;
        ASSERT_GT(i, 0);
        ASSERT_FALSE(modules[i - 1].superiore);
        EXPECT_EQ(modules[i - 1].primaSezione, modules[i].primaSezione);
        EXPECT_DOUBLE_EQ(frames[i].left, frames[i - 1].left) << "module " << i;
        EXPECT_DOUBLE_EQ(frames[i].right, frames[i - 1].right) << "module " << i;
        EXPECT_GT(frames[i].bottom, frames[i - 1].bottom) << "module " << i;
    }
    EXPECT_EQ(parts, 2);

    // The other upper modules follow them, packed as the lower line is and over it, none overlapping another.
    std::vector<Frame> deck;
    for (int i : upper)
        deck.push_back(frames[i]);
    std::ranges::sort(deck, {}, &Frame::left);
    EXPECT_DOUBLE_EQ(deck.front().left, 0);
    for (size_t n = 1; n < deck.size(); ++n)
        EXPECT_DOUBLE_EQ(deck[n].left, deck[n - 1].right + step) << "upper frame " << n;
    const double upperEnd = deck.back().right + step;
    EXPECT_LE(upperEnd, frames[lower.back()].right + step) << "the upper deck stands on the lower one";
    // Physically: the exchanger (1660), the box (660) and the filter and fan (1650), each with its two profiles.
    const double P = unit.offer.GetDimProfilo();
    EXPECT_DOUBLE_EQ(upperEnd, 1660 + 660 + 1650 + 6 * P);

    // The upper line's dimensions, the row above the elevation: from the inlet end to the upper frames' far end, and
    // the return section inside it.
    double topRow = -1e9;
    std::vector<std::pair<double, double>> spans;
    for (const QJsonObject& dimension : EntitiesOfType(read["entities"].toArray(), "DIMENSION")) {
        const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
        if (std::abs(a[1].toDouble() - b[1].toDouble()) > 0.01 || a[0].toDouble() != 0)
            continue;
        if (a[1].toDouble() > topRow + 0.01)
            spans.clear();
        if (a[1].toDouble() >= topRow - 0.01) {
            topRow = a[1].toDouble();
            spans.emplace_back(a[0].toDouble(), b[0].toDouble());
        }
    }
    ASSERT_EQ(spans.size(), 1u) << "one upper-line dimension from the inlet end";
    EXPECT_DOUBLE_EQ(spans.front().second, upperEnd);
    EXPECT_GT(topRow, frames[upper.front()].bottom);
}

} // namespace
