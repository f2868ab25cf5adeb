/*
 * Drives FlatMap through building, look-up and removal in a single test, where later checks rely
 * on the entries that earlier steps left; Keys() reads the keys in iteration order, so one
 * comparison shows both content and order.
 */
#include "core/flat_map.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

std::vector<int> Keys(const FlatMap<int, QString>& map)
{
    std::vector<int> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(FlatMap, KeepsItsEntriesInKeyOrderWhateverOrderTheyComeIn)
{
    FlatMap<int, QString> map;
    for (const int key : {5, 9, 1, 7, 5, 3})
        map[key] += QString::number(key);
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(map.at(5), "55"); // the second write found the first entry
    EXPECT_EQ(map.lower_bound(6)->first, 7);
    EXPECT_EQ(map.upper_bound(7)->first, 9);
    EXPECT_FALSE(map.contains(4));

    // The range stops before 9, so 3, 5 and 7 go and {1, 9} stay.
    map.erase(map.lower_bound(3), map.upper_bound(7));
    EXPECT_EQ(map.erase(9), 1u);
    EXPECT_EQ(map.erase(9), 0u);
    map.insert_or_assign(2, "two");
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 2}));
    EXPECT_EQ(map.at(2), "two");
    EXPECT_THROW(map.at(4), std::out_of_range);
}
