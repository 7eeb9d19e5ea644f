/*
 * Compares each event's time with that of the one before.
 */
#include "uikit/touch/TimeFilter.h"

#include <cstdlib>
#include <utility>

#include "app/Common.h"
#include "engine/core/Log.h"

namespace pintu {

bool TimeFilter::IsFilter() {
    const int64_t now = Common::GetCurrentTimeMs();
    // Dropped events move the mark too: with `timeMin` 0.5, events at 0, 300 and 600 ms lose the
    // last two.
    const std::optional<int64_t> previous = std::exchange(tickPre_, now);
    if (!previous || timeMin <= 0) return false;
    const int64_t step = std::abs(now - *previous);
    if (step >= timeMin * 1000) return false;
    LOG_DEBUG("TimeFilter Filter this step={} timeMin={}", step, timeMin);
    return true;
}

}  // namespace pintu
