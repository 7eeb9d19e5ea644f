/*
 * Finds a view template's path by searching the app's table, the shared one and the general one in
 * that order.
 */
#include "app/ConfigPrefab.h"

#include "app/Common.h"
#include "engine/core/Log.h"

namespace pintu {

ConfigPrefab::ConfigPrefab() {
    AddLayer("ConfigData/Prefab/ConfigPrefabApp.json");
    AddLayer("ConfigData/Prefab/ConfigPrefabAppCommon.json");
    AddLayer("Prefab/ConfigPrefab.json");
    Load();
}

std::string ConfigPrefab::GetPrefab(std::string_view key) const {
    if (Common::isBlankString(key)) return {};
    for (const auto& layer : listItem) {
        // A missing key is only logged; the lookup below then yields an empty path and the next
        // layer is tried.
        if (!layer.IsHasKey(key)) LOG_DEBUG("GetPrefab has no key key = {}", key);
        if (std::string path = layer.ResolvePath(layer.rootJson[key]); !path.empty()) return path;
    }
    return {};
}

}  // namespace pintu
