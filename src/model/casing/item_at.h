#pragma once

#include <iterator>

/// The item at an index, or null when the list has none there.
template <class List>
auto* ItemAt(List& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}
