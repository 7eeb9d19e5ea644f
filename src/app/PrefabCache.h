#pragma once

#include "app/PathCache.h"
#include "engine/scene/Prefab.h"

namespace pintu {

/// Loads each view template once per run.
class PrefabCache : public PathCache<PrefabPtr> {
public:
    static PrefabCache& main();

    /// The path may carry the ".prefab" extension. None when the template is missing or faulty.
    PrefabPtr Load(const std::string& path);
    PrefabPtr LoadByKey(const std::string& key);

    /// The same, but none also when the template's root carries no T; `Instantiate<T>` is then safe.
    template <class T>
    PrefabPtr Load(const std::string& path) {
        return Carrying<T>(Load(path));
    }
    template <class T>
    PrefabPtr LoadByKey(const std::string& key) {
        return Carrying<T>(LoadByKey(key));
    }

private:
    template <class T>
    static PrefabPtr Carrying(PrefabPtr prefab) {
        return prefab && prefab->Has<T>() ? prefab : nullptr;
    }
};

}  // namespace pintu
