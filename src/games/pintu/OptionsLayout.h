#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pintu {

/// Where the controls of the jigsaw's options go in a window of any shape and under a banner of any height: in the
/// arrangement that lets them be largest, all at one scale, up to their natural size. In canvas units, with the origin
/// in the middle of the panel.
struct OptionsLayout {
    /// The natural sizes of the controls, as the template gives them.
    struct Sizes {
        Vector2 title{620, 136};
        Vector2 tool{160};
        float sliderHeight = 144;
        Vector2 shapeBar{928, 208};
    };
    enum class Arrangement {
        /// Landscape, from the top: the tools, the title, Play, the slider.
        COLUMN,
        /// Landscape: the tools, the title, and Play beside the slider.
        PLAY_BESIDE_SLIDER,
        /// Landscape: the title beside the tools, and Play beside the slider.
        TWO_ROWS,
        /// Portrait: the title at the top, Play in the middle, the tools and the slider at the bottom.
        PORTRAIT,
    };

    /// `area` is the room between the top bar and the banner: the right half in landscape, the whole width in portrait.
    static OptionsLayout For(const Rect& area, bool isLandscape, int toolCount, const Sizes& sizes);

    Arrangement arrangement = Arrangement::COLUMN;
    /// Of every control but Play, whose size is given whole.
    float scale = 1;
    /// Where the controls go, at `scale` times their natural size.
    Vector2 title{0}, shapeBar{0};
    std::vector<Vector2> tools;
    Rect slider, play, board;
    float shapeBarScale = 1;
};

}  // namespace pintu
