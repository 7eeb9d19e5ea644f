#pragma once

#include "engine/core/RunLocal.h"

namespace pintu {

/// The room that the ad banner takes, as the ad kit last heard it.
struct BannerHeights {
    static BannerHeights& main() { return RunLocal<BannerHeights>(); }

    float heightAdWorld = 0;
    float heightAdScreen = 0;
    float heightAdCanvas = 0;
};

}  // namespace pintu
