#pragma once

#include <string>

namespace pintu {

/// Usage statistics. The host kit gathers none, so nothing is passed on.
struct Tongji {
    static void Init(const std::string& /*appKey*/) {}
};

}  // namespace pintu
