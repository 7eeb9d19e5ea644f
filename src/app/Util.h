#pragma once

#include <vector>

namespace pintu {

/// Random orders.
class Util {
public:
    /// `newsize` distinct numbers below `size` in random order; never more than there are.
    static std::vector<int> RandomIndex(int size, int newsize);
};

}  // namespace pintu
