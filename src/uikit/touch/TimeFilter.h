#pragma once

#include <cstdint>
#include <optional>

namespace pintu {

/// Drops events that come too soon after the one before, whether that one was dropped or not.
class TimeFilter {
public:
    bool IsFilter();

    /// In seconds; nothing is dropped unless it is above 0.
    float timeMin = -1;

private:
    std::optional<int64_t> tickPre_;
};

}  // namespace pintu
