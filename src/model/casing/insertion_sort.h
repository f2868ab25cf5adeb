#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// A stable sort that stays well defined for comparisons that are not strict weak orders, where `std::sort` may run
/// off the list. An item moves forward only past neighbours that it compares below.
template <class T, class Compare>
void InsertionSort(std::vector<T>& items, Compare compare)
{
    for (std::size_t next = 1; next < items.size(); ++next)
        for (std::size_t i = next; i > 0 && compare(items[i], items[i - 1]) < 0; --i)
            std::swap(items[i], items[i - 1]);
}
