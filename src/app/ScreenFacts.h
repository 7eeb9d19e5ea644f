#pragma once

#include "engine/core/Handle.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"

namespace pintu {

/// What the scene root knows of the screen, for the floors beneath it.
struct ScreenFacts {
    static ScreenFacts& main() { return RunLocal<ScreenFacts>(); }

    /// Zero without a main canvas.
    Vector2 sizeCanvas() const { return canvasMain ? canvasMain->rect().size() : Vector2(0); }

    Handle<Camera> mainCamera;
    Handle<Canvas> canvasMain;
};

}  // namespace pintu
