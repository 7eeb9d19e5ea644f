/*
 * Loads templates through FindOrLoad, so a failed load is tried again at the next request.
 */
#include "app/PrefabCache.h"

#include "app/ConfigPrefab.h"
#include "engine/core/RunLocal.h"

namespace pintu {

PrefabCache& PrefabCache::main() {
    return RunLocal<PrefabCache>();
}

PrefabPtr PrefabCache::Load(const std::string& path) {
    // With the extension gone, "a/b.prefab" and "a/b" share one entry.
    const std::string key = ReplaceAll(path, ".prefab", "");
    return FindOrLoad(key, [&] { return Prefab::Load(key); });
}

PrefabPtr PrefabCache::LoadByKey(const std::string& key) {
    return Load(ConfigPrefab::main().GetPrefab(key));
}

}  // namespace pintu
