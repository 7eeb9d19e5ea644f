#pragma once

#include "app/ConfigBase.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// Turns a colour's key into the colour.
class ColorConfig {
public:
    static ColorConfig& main() { return RunLocal<ColorConfig>(); }
    ColorConfig();

    Color GetColor(std::string_view key, const Color& def = Color::Black()) const;

private:
    ConfigInternalBase table_;
};

}  // namespace pintu
