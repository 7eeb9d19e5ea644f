/*
 * Draws from a shrinking pool, so no number comes twice.
 */
#include "app/Util.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace pintu {

std::vector<int> Util::RandomIndex(int size, int newsize) {
    // A negative size gives an empty pool and so an empty result.
    std::vector<int> pool(std::max(size, 0));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    // RandomIndex(3, 5) stops after three draws.
    while (std::ssize(drawn) < newsize && !pool.empty()) {
        const auto choice = pool.begin() + Random::main().Range(0, static_cast<int>(pool.size()));
        drawn.push_back(*choice);
        pool.erase(choice);
    }
    return drawn;
}

}  // namespace pintu
