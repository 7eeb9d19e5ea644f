#pragma once

#include <utility>
#include <vector>

namespace pintu {

/// Lists the choices and the arrangements of some items, each once, in no promised order.
template <class T>
class PermutationCombination {
public:
    using Items = std::vector<T>;

    /// Every choice of `n` items, each in the items' order.
    static std::vector<Items> GetCombination(const Items& items, int n) {
        std::vector<Items> found;
        if (n < 0 || n > std::ssize(items)) return found;
        Items chosen(items.begin(), items.begin() + n);
        Choose(items, static_cast<int>(items.size()), n, chosen, found);
        return found;
    }

    static std::vector<Items> GetPermutation(const Items& items) {
        return GetPermutation(items, 0, static_cast<int>(items.size()) - 1);
    }

    /// Every arrangement of the items from `start` to `end` inclusive, the others staying in place.
    static std::vector<Items> GetPermutation(Items items, int start, int end) {
        std::vector<Items> found;
        if (start >= 0 && end < std::ssize(items)) Arrange(items, start, end, found);
        return found;
    }

    /// Every arrangement of every choice of `n` items.
    static std::vector<Items> GetPermutation(const Items& items, int n) {
        std::vector<Items> found;
        for (Items& choice : GetCombination(items, n)) Arrange(choice, 0, n - 1, found);
        return found;
    }

private:
    static void Choose(const Items& items, int available, int missing, Items& chosen, std::vector<Items>& found) {
        if (missing == 0) return found.push_back(chosen);
        for (int last = available - 1; last >= missing - 1; --last) {
            chosen[missing - 1] = items[last];
            Choose(items, last, missing - 1, chosen, found);
        }
    }

    static void Arrange(Items& items, int start, int end, std::vector<Items>& found) {
        if (start >= end) return found.push_back(items);
        for (int i = start; i <= end; ++i) {
            std::swap(items[start], items[i]);
            Arrange(items, start + 1, end, found);
            std::swap(items[start], items[i]);
        }
    }
};

}  // namespace pintu
