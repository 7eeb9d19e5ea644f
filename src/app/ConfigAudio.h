#pragma once

#include "app/ConfigBase.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// Turns a sound's key into its path.
class ConfigAudio : public ConfigBase<ConfigInternalBase> {
public:
    static ConfigAudio& main() { return RunLocal<ConfigAudio>(); }
    ConfigAudio();

    /// Empty when no table gives one.
    std::string GetAudio(std::string_view key) const;
};

}  // namespace pintu
