#pragma once

#include <algorithm>
#include <span>

namespace pintu {

/// Sorts numbers.
class ListSorter {
public:
    /// Ascending, in place.
    static void EbullitionSort(std::span<int> values) { std::ranges::sort(values); }
};

}  // namespace pintu
