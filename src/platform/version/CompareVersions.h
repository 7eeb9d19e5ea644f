#pragma once

#include <string_view>

namespace pintu {

/// -1, 0 or 1 as `a` is older than, the same as or newer than `b`. Two versions of dotted numbers compare by number,
/// so that 1.0.10 follows 1.0.9 and 1.0 equals 1.0.0. Any other texts compare in dictionary order.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace pintu
