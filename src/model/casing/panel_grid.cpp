/*
 * Trims the profiles of a wall to fit one another, and finds the rectangular openings they leave
 * free. Fitting cuts each profile to the wall and splits it where a profile at least as long runs
 * across it. Finding openings turns the profiles into rectangles, lays them on a grid whose lines
 * are their own edges, and takes the largest free rectangle until none is left. Both work from the
 * same footprint, in which a mere division has no breadth.
 */
#include "model/casing/panel_grid.h"

#include "model/casing/omega.h"

#include <algorithm>
#include <cmath>

namespace casing {
namespace {

/// The places along one direction of a wall at which something begins or ends.
class Axis {
public:
    // The marks stay in ascending order, with the wall's two ends first and last.
    explicit Axis(double size) : m_marks{0, size} {}

    /// A place that touches an earlier one is that one.
    void Mark(double place)
    {
        // An insertion shifts the indexes after it, so indexes may be taken only when all places
        // are marked.
        if (place > 0 && place < m_marks.back() && std::abs(m_marks[Nearest(place)] - place) >= kTouching)
            m_marks.insert(std::ranges::lower_bound(m_marks, place), place);
    }

    int Nearest(double place) const
    {
        // A place beyond the wall gets the wall's end, so a profile from -50 to 300 covers 0 to
        // 300. Of two equally near marks the lower one wins.
        const auto distance = [place](double mark) { return std::abs(mark - place); };
        return int(std::ranges::min_element(m_marks, {}, distance) - m_marks.begin());
    }

    int Cells() const { return int(m_marks.size()) - 1; }
    double operator[](int index) const { return m_marks[index]; }

private:
    std::vector<double> m_marks;
};

/// A wall cut into cells along every edge of its profiles.
class Grid {
public:
    Grid(QSizeF wall, const std::vector<QRectF>& upright, const std::vector<QRectF>& level)
        : m_x(wall.width()), m_y(wall.height())
    {
        // The sides of the profiles first, so that it is an end that gives way to a side and never the reverse.
        MarkX(upright);
        MarkY(level);
        MarkX(level);
        MarkY(upright);
        // One column and one row more than there are cells, so that a line along the far edge of
        // the wall still has a cell to be drawn in.
        m_cells.resize(size_t(m_x.Cells() + 1) * (m_y.Cells() + 1));
        for (const std::vector<QRectF>* profiles : {&upright, &level})
            for (const QRectF& profile : *profiles)
                Lay(BlockOf(profile));
    }

    /// Takes the largest free rectangle again and again.
    std::vector<QRectF> TakeOpenings()
    {
        std::vector<QRectF> openings;
        // Laying each opening takes its cells, so openings never overlap, and the loop ends when
        // an empty block comes back.
        for (Block block = LargestFree(); block.right > block.left; block = LargestFree()) {
            Lay(block);
            openings.push_back(RectOf(block));
        }
        return openings;
    }

private:
    struct Cell {
        bool taken = false;
        bool dividedFromLeft = false;
        bool dividedFromBelow = false;
    };

    /// Indexes of marks.
    struct Block {
        int left = 0;
        int right = 0;
        int low = 0;
        int high = 0;
    };

    void MarkX(const std::vector<QRectF>& profiles)
    {
        for (const QRectF& profile : profiles)
            for (const double x : {profile.left(), profile.right()})
                m_x.Mark(x);
    }

    void MarkY(const std::vector<QRectF>& profiles)
    {
        for (const QRectF& profile : profiles)
            for (const double y : {profile.top(), profile.bottom()})
                m_y.Mark(y);
    }

    Cell& At(int column, int row) { return m_cells[size_t(row) * (m_x.Cells() + 1) + column]; }

    Block BlockOf(const QRectF& area) const
    {
        return {m_x.Nearest(area.left()), m_x.Nearest(area.right()), m_y.Nearest(area.top()),
                m_y.Nearest(area.bottom())};
    }

    QRectF RectOf(const Block& block) const
    {
        return {QPointF(m_x[block.left], m_y[block.low]), QPointF(m_x[block.right], m_y[block.high])};
    }

    /// Takes the block's cells, and draws its edges: all that is left of a profile without breadth.
    void Lay(const Block& block)
    {
        // In a block without breadth no cell is taken below, and this line or the one on its left
        // is all that still divides the wall.
        for (int column = block.left; column < block.right; ++column)
            At(column, block.low).dividedFromBelow = true;
        for (int row = block.low; row < block.high; ++row) {
            At(block.left, row).dividedFromLeft = true;
            for (int column = block.left; column < block.right; ++column)
                At(column, row).taken = true;
        }
    }

    /// Where the free cells of a row end, going right from the block's left edge and no further than its right one.
    int FreeRun(const Block& block, int row)
    {
        int column = block.left;
        for (; column < block.right; ++column) {
            const Cell& cell = At(column, row);
            // Lines on the block's own left and low edges do not count; only those that would run
            // through its inside stop it.
            if (cell.taken || (column > block.left && cell.dividedFromLeft) ||
                (row > block.low && cell.dividedFromBelow))
                break;
        }
        return column;
    }

    Block LargestFree()
    {
        Block best;
        double largest = 0;
        for (int left = 0; left < m_x.Cells(); ++left) {
            for (int low = 0; low < m_y.Cells(); ++low) {
                // Grows upwards from one corner, row by row, and can only get narrower. With 1000
                // free in a first row 300 high and 600 in a second one 500 high, it tries 1000 by
                // 300, then 600 by 800, and the second wins.
                for (Block block{left, m_x.Cells(), low, low}; block.high < m_y.Cells() && block.right > left;) {
                    block.right = FreeRun(block, block.high++);
                    const QRectF area = RectOf(block);
                    // Of equal areas the first found stays: the one further left, then the lower
                    // one.
                    if (area.width() * area.height() > largest) {
                        largest = area.width() * area.height();
                        best = block;
                    }
                }
            }
        }
        return best;
    }

    Axis m_x;
    Axis m_y;
    std::vector<Cell> m_cells;
};

double StartOf(const infoOmega& profile)
{
    return profile.orizzontale ? profile.posx : profile.posy;
}

/// The part of the profile between two places along it.
infoOmega PieceOf(infoOmega profile, double from, double to)
{
    (profile.orizzontale ? profile.posx : profile.posy) = from;
    profile.lunghezza = to - from;
    return profile;
}

// Mere divisions, excluded profiles and those without length neither cut others nor are cut.
bool IsReal(const infoOmega& profile)
{
    return !profile.soloDivisione && !profile.escludi && profile.lunghezza > 0;
}

} // namespace

// At (100, 200), 800 long and 50 wide, a level profile covers 100 to 900 by 200 to 250, and an
// upright one 100 to 150 by 200 to 1000.
QRectF FootprintOf(const infoOmega& profile, double profileWidth)
{
    const QSizeF level(profile.lunghezza, profile.soloDivisione ? 0 : profileWidth);
    return {QPointF(profile.posx, profile.posy), profile.orizzontale ? level : level.transposed()};
}

void FitProfiles(QSizeF wall, std::vector<infoOmega>& profiles, double profileWidth)
{
    if (wall.isEmpty())
        return;
    // The common part, turned so that its width runs along the profile and its height across it,
    // whichever way the profile lies.
    const auto common = [](const infoOmega& profile, double breadth, const QRectF& area) {
        const QRectF part = FootprintOf(profile, breadth) & area;
        return profile.orizzontale ? part : QRectF(part.y(), part.x(), part.height(), part.width());
    };

    // A frame without breadth still divides its wall along a line, which an intersection of rectangles would lose.
    const double breadth = profileWidth > 0 ? profileWidth : kTouching;
    for (infoOmega& profile : profiles) {
        if (!IsReal(profile))
            continue;
        const QRectF inside = common(profile, breadth, QRectF({}, wall));
        // A profile with less than half its width inside the wall is dropped: 50 wide at 980 in a
        // wall 1000 high, it has only 20 inside. Length 0 marks it for removal at the end.
        if (inside.height() < profileWidth / 2)
            profile.lunghezza = 0;
        else if (inside.width() <= profile.lunghezza - kTouching)
            profile = PieceOf(profile, inside.left(), inside.right());
    }

    // Pieces added at the end are reached by this same loop and can be cut again. Of two equally
    // long profiles, the one that comes first is cut.
    for (size_t index = 0; index < profiles.size(); ++index) {
        for (size_t other = 0; other < profiles.size(); ++other) {
            // Copies, because push_back may move the vector's elements and both pieces are
            // measured from the uncut profile.
            const infoOmega profile = profiles[index];
            const infoOmega through = profiles[other];
            if (!IsReal(profile) || !IsReal(through) || profile.orizzontale == through.orizzontale ||
                through.lunghezza < profile.lunghezza)
                continue;
            const QRectF crossing = common(profile, profileWidth, FootprintOf(through, profileWidth));
            // Only a profile that passes through the full width cuts; one that merely touches or
            // ends inside does not.
            if (crossing.width() < kTouching || crossing.height() < profileWidth - kTouching)
                continue;
            // A level profile from 0 to 1000, crossed by an upright one from 400 to 450, becomes 0
            // to 400 and 450 to 1000.
            profiles[index] = PieceOf(profile, StartOf(profile), crossing.left());
            profiles.push_back(PieceOf(profile, crossing.right(), StartOf(profile) + profile.lunghezza));
        }
    }
    // Also clears the empty pieces left when the crossing lies at a profile's very end.
    std::erase_if(profiles, [](const infoOmega& profile) { return profile.lunghezza < kTouching; });
}

std::vector<QRectF> FindOpenings(QSizeF wall, const std::vector<infoOmega>& profiles, double profileWidth)
{
    if (wall.isEmpty())
        return {};
    std::vector<QRectF> upright;
    std::vector<QRectF> level;
    // Mere divisions count here, as lines that part two openings, although FitProfiles leaves them
    // alone.
    for (const infoOmega& profile : profiles)
        if (profile.lunghezza > 0 && !profile.escludi)
            (profile.orizzontale ? level : upright).push_back(FootprintOf(profile, profileWidth));

    std::vector<QRectF> openings = Grid(wall, upright, level).TakeOpenings();
    // The openings come out by size; sorting puts them from left to right, then by height, so
    // their order follows their place.
    std::ranges::sort(openings, {}, [](const QRectF& opening) { return std::pair(opening.x(), opening.y()); });
    return openings;
}

} // namespace casing
