#include "model/offer/offer.h"
#include "support/ui/flow_test.h"

using enum SectionType;

namespace {

/// What the user sees of a priced unit.
struct PricedUnit {
    int width = 0; ///< mm, outside
    double weight = 0;
    Money price;

    bool operator==(const PricedUnit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PricedUnit& unit)
{
    return out << unit.width << " mm, " << unit.weight << " kg, " << FormatCurrency(unit.price).toStdString();
}

constexpr int kCellWithdrawal = 231;
constexpr int kThroughItsOwnDoor = 807;

} // namespace

using AddedAndDeletedFlow = FlowTest;

// A panel filter withdrawn through a side door of its own needs a wider casing, which pricing gives it; deleted again,
// the filter leaves the unit and its price as they were.
TEST_F(AddedAndDeletedFlow, ASectionAddedAndDeletedGivesBackTheUnitAndItsPrice)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    for (const SectionType type : {TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil, Fan, Silencer}) {
        const CBaseSect& section = AddSection(type);
        if (COffer::IsBatteria(&section) || section.Is(Fan))
            ui::Click(View(), "calculate");
    }
    const auto priced = [this] {
        Price();
        return PricedUnit{Offer().GetBaseEsternaTot(), Offer().totals.m_peso, Offer().totals.m_price};
    };
    const PricedUnit before = priced();
    ASSERT_GT(before.price, Money());

    OpenView(*Offer().FindSection(Fan));
    const CBaseSect& filter = AddSection(CellFilter);
    ui::Choose(View(), QString("accessory%1").arg(kCellWithdrawal), kThroughItsOwnDoor);
    messages.Expect("ingrandita");
    ASSERT_GT(priced().width, before.width);

    messages.Expect(filter.GetSectionName(), Answer::Yes);
    UseContextMenu(filter, "deleteSection");
    EXPECT_EQ(priced(), before);
}
