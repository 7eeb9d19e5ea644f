#pragma once

#include "engine/core/Handle.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace pintu {

/// What the scene root knows of the screen, for the floors beneath it.
struct ScreenFacts {
    static ScreenFacts& main() { return RunLocal<ScreenFacts>(); }

    Handle<Camera> mainCamera;
    Handle<Canvas> canvasMain;
};

}  // namespace pintu
