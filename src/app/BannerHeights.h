#pragma once

#include "engine/core/RunLocal.h"

namespace pintu {

/// The room that the ad banner takes, as the ad kit last heard it. The host reports the banner in screen pixels, and
/// a banner keeps its pixels when the screen turns, so the other units are worked out from the screen of the moment.
struct BannerHeights {
    static BannerHeights& main() { return RunLocal<BannerHeights>(); }

    /// On the screen, with the system's home bar below it.
    float heightAdScreen() const;
    /// In units of the main camera's world; 0 without one.
    float heightAdWorld() const;
    /// In units of the main canvas; 0 without one.
    float heightAdCanvas() const;

    /// The banner's own height in screen pixels, with the room kept around it; 0 while none is shown.
    float heightAdPixels = 0;
};

}  // namespace pintu
