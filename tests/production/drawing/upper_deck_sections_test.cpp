// The sections of a two-deck unit in its drawing, read back by an outside reader: what each section draws, in the side
// elevation and in the plan, lies within the frame of a module that holds it, on the deck (and the plan's row) where
// the casing puts that module, in the order in which the air meets them, and under its number.

#include "section_dxf.h"
#include "support/sample_offers.h"

#include <map>

namespace {

struct Box {
    double left = 1e12, bottom = 1e12, right = -1e12, top = -1e12;

    void Add(double x, double y)
    {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    }
};

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "(" << box.left << ", " << box.bottom << ") - (" << box.right << ", " << box.top << ")";
}

/// How far out of its frame a section's symbol may stand in the elevation: a damper or a flange on an end wall.
constexpr double kElevationReach = 200;
/// In the plan a door's handles and a humidifier's producer stand beside the casing, within the rows' gap.
constexpr double kPlanReach = drawing::kPlanRowGap;

class UpperDeckSectionsTest : public SectionDxfTest {
protected:
    /// The frames that the corner blocks make, one a module in the casing's order, first those of the side elevation
    /// and then those of the plan: four corners a frame.
    static std::vector<Box> Frames(const QJsonArray& entities)
    {
        std::vector<Box> frames;
        int corner = 0;
        for (const QJsonObject& insert : EntitiesOfType(entities, "INSERT")) {
            if (!insert["block"].toString().startsWith("ANG"))
                continue;
            if (corner++ % 4 == 0)
                frames.emplace_back();
            frames.back().Add(insert["x"].toDouble(), insert["y"].toDouble());
        }
        return frames;
    }

    /// Expects every block and outline of each section within the frame of a module that holds it, on its deck in the
    /// elevation and in its row in the plan; `sideExtents` gathers each section's extent in the elevation. Answers how
    /// many were looked at, and how many of them stand on the upper deck of the elevation.
    static std::pair<int, int> ExpectWithinTheirFrames(const COffer& offer, const QJsonArray& entities,
                                                       const std::vector<Box>& frames, std::map<int, Box>& sideExtents)
    {
        const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
        const int count = static_cast<int>(modules.size());
        EXPECT_EQ(std::ssize(frames), 2 * count) << "one frame a module in the elevation and one in the plan";
        if (std::ssize(frames) != 2 * count)
            return {0, 0};
        // The plan stands below the elevation, its upper row below the elevation's dimensions.
        double planTop = -1e12;
        for (int index = count; index < 2 * count; ++index)
            planTop = std::max(planTop, frames[index].top);
        EXPECT_LT(planTop, 0);

        int upperDeck = 0, drawn = 0;
        for (CBaseSect* section : offer.Sections(true)) {
            const int position = section->GetPosition();
            SCOPED_TRACE(testing::Message() << "section " << position);
            std::vector<int> holders;
            for (int index = 0; index < count; ++index)
                if (modules[index].Holds(section))
                    holders.push_back(index);
            if (holders.empty()) // a junction between two modules
                continue;
            const bool onUpperDeck = std::ranges::all_of(holders, [&](int index) { return modules[index].superiore; });

            for (const QString type : {"INSERT", "LWPOLYLINE"}) {
                for (const QJsonObject& entity : OfSection(entities, type, position)) {
                    const Box box = Extent(entity);
                    const bool inPlan = box.top <= planTop + kPlanReach;
                    const double reach = inPlan ? kPlanReach : kElevationReach;
                    const bool inside = std::ranges::any_of(holders, [&](int index) {
                        const Box& frame = frames[index + (inPlan ? count : 0)];
                        return box.left >= frame.left - kElevationReach && box.right <= frame.right + kElevationReach &&
                               box.bottom >= frame.bottom - reach && box.top <= frame.top + reach;
                    });
                    EXPECT_TRUE(inside) << type.toStdString() << " " << entity["block"].toString().toStdString()
                                        << " at " << box << (inPlan ? " in the plan" : " in the elevation")
                                        << ", its first frame " << frames[holders.front() + (inPlan ? count : 0)];
                    if (!inPlan) {
                        sideExtents[position].Add(box.left, box.bottom);
                        sideExtents[position].Add(box.right, box.top);
                    }
                    ++drawn;
                    upperDeck += onUpperDeck && !inPlan ? 1 : 0;
                }
            }
        }
        return {drawn, upperDeck};
    }

    /// What an entity covers: an insertion its point, an outline its points.
    static Box Extent(const QJsonObject& entity)
    {
        Box box;
        if (entity["type"].toString() == "INSERT")
            box.Add(entity["x"].toDouble(), entity["y"].toDouble());
        for (const QJsonValue& point : entity["points"].toArray())
            box.Add(point[0].toDouble(), point[1].toDouble());
        return box;
    }
};

TEST_F(UpperDeckSectionsTest, EverySectionOfTheReferenceUnitDrawsWithinTheFrameOfItsModuleOnItsDeck)
{
    ReferenceUnit unit;
    const COffer& offer = unit.offer;
    ASSERT_TRUE(offer.unit.Verticale);
    const QJsonArray entities = DrawAndRead(unit.offer, "reference_unit_decks");
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const int count = static_cast<int>(modules.size());
    const std::vector<Box> frames = Frames(entities);
    std::map<int, Box> sideExtents;
    const auto [drawn, upperDeck] = ExpectWithinTheirFrames(offer, entities, frames, sideExtents);
    EXPECT_GT(drawn, 50);

    // The return air runs backwards along the upper line: in its modules each section stands before the one that
    // the air meets first, the filter at the far end where the air comes in and the fan after it.
    int followed = 0;
    for (const infoPannelliSezione& module : modules) {
        if (!drawing::DrawnBackwards(offer, module))
            continue;
        const Box* upstream = nullptr;
        for (const CBaseSect* section : module.sezioni) {
            const auto found = section ? sideExtents.find(section->GetPosition()) : sideExtents.end();
            if (found == sideExtents.end())
                continue;
            if (upstream) {
                EXPECT_LE(found->second.right, upstream->left + 1)
                    << "section " << section->GetPosition() << " at " << found->second << " after " << *upstream;
                ++followed;
            }
            upstream = &found->second;
        }
    }
    EXPECT_GE(followed, 1);

    // The section numbers of the upper line point into its frames, one at least into each frame that holds a
    // section with a length, the upper parts of the sections spanning both decks among them.
    std::map<int, int> numbers; // by module
    const auto upper = std::ranges::find_if(modules, &infoPannelliSezione::superiore);
    ASSERT_NE(upper, modules.end());
    const Box& deck = frames[upper - modules.begin()];
    for (const QJsonObject& leader : EntitiesOfType(entities, "LEADER")) {
        const QJsonArray arrow = leader["vertices"].toArray()[0].toArray();
        const double x = arrow[0].toDouble(), y = arrow[1].toDouble();
        if (y < deck.bottom || y > deck.top) // below the unit: a lower-line number
            continue;
        int into = -1;
        for (int index = 0; index < count; ++index)
            if (modules[index].superiore && x >= frames[index].left && x <= frames[index].right)
                into = index;
        EXPECT_GE(into, 0) << "a section number at x " << x << " points into no upper frame";
        ++numbers[into];
    }
    for (int index = 0; index < count; ++index) {
        const bool holdsLength =
            std::ranges::any_of(modules[index].sezioni, [](CBaseSect* s) { return s && s->GetLength() > 0; });
        if (modules[index].superiore && holdsLength) {
            EXPECT_GE(numbers[index], 1) << "module " << index;
        }
    }

    // The reference unit has no damper on its roof: the three-way box's damper between the decks is drawn once, on
    // the lower deck's top.
    double roof = -1e12;
    for (int index = 0; index < count; ++index)
        roof = std::max(roof, frames[index].top);
    for (const QJsonObject& outline : EntitiesOfType(entities, "LWPOLYLINE")) {
        if (outline["layer"].toString() == "SERRANDE") {
            EXPECT_LT(Extent(outline).bottom, roof) << "a damper at " << Extent(outline);
        }
    }
    // The return line's filter and fan draw their cells and outlines in the upper deck.
    EXPECT_GE(upperDeck, 4);
}

/// A unit with its return line on top, in modules of its own: the upper line's filter and fan draw in their frame on
/// top, not over the lower line's filter and the wheel.
TEST_F(UpperDeckSectionsTest, EverySectionOfAUnitWithItsReturnLineOnTopDrawsWithinTheFrameOfItsModuleOnItsDeck)
{
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    COffer& offer = document.Offer();
    ASSERT_TRUE(offer.layout.onTop);
    ASSERT_FALSE(offer.unit.Verticale);
    const QJsonArray entities = DrawAndRead(offer, "wheel_unit_decks");
    std::map<int, Box> sideExtents;
    const auto [drawn, upperDeck] = ExpectWithinTheirFrames(offer, entities, Frames(entities), sideExtents);
    EXPECT_GT(drawn, 30);
    EXPECT_GE(upperDeck, 4);
}

} // namespace
