/*
 * Logs each reported fault and keeps it until Take hands over the list and leaves it empty.
 */
#include "engine/core/Faults.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace pintu {

Faults& Faults::main() {
    return RunLocal<Faults>();
}

void Faults::Report(const std::string& what) {
    constexpr size_t kMostKept = 100;  // The game itself never takes them.
    LOG_ERROR("internal fault: {}", what);
    // Beyond the limit, faults are still logged but not kept.
    if (faults_.size() < kMostKept) faults_.push_back(what);
}

std::vector<std::string> Faults::Take() {
    return std::exchange(faults_, {});
}

}  // namespace pintu
