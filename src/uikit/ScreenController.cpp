#include "uikit/ScreenController.h"

#include <fmt/ranges.h>

#include "app/PrefabCache.h"
#include "engine/core/Log.h"

namespace pintu {

PrefabPtr LoadFirstTemplate(const std::vector<std::string>& names) {
    PrefabCache& cache = PrefabCache::main();
    for (const std::string& name : names) {
        if (PrefabPtr prefab = Contains(name, "/") ? cache.Load(name) : cache.LoadByKey(name)) return prefab;
    }
    LOG_ERROR("there is no template {}", fmt::join(names, " or "));
    return nullptr;
}

}  // namespace pintu
