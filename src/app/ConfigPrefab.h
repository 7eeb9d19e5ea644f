#pragma once

#include "app/ConfigBase.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// Turns a view template's key into its resource path.
class ConfigPrefab : public ConfigBase<ConfigInternalBase> {
public:
    static ConfigPrefab& main() { return RunLocal<ConfigPrefab>(); }
    ConfigPrefab();

    /// Empty when no table gives one.
    std::string GetPrefab(std::string_view key) const;
};

}  // namespace pintu
