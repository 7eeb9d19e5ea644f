#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pintu {

class Camera;

/// The root of a tree of UI objects. It keeps its rectangle fitted to the screen, so that below it world coordinates
/// are screen pixels and local ones are canvas units. Its graphics are drawn in hierarchy order, over the world.
class Canvas : public Component {
public:
    /// A canvas shown through a camera lies behind the world, and is part of what that camera renders into a texture.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    static void Describe(Fields<Canvas>& fields);
    /// Fits every canvas of the scene; the engine does so at the start of each frame.
    static void FitAll();
    /// Fits this canvas to the screen and to its scaler, when it has one.
    void Fit();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;

protected:
    void OnCreate() override;
};

/// Says how many screen pixels one unit of the canvas on the same object covers.
class CanvasScaler : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    float scaleFactor() const;

    Vector2 referenceResolution{1536, 2048};
    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;
    /// The canvas's shorter side never falls below this, in canvas units: a window longer than that shape shows the
    /// canvas smaller instead, so that what is laid out for the shortest side still has its room. 0 leaves it free.
    float leastShorterSide = 0;
};

}  // namespace pintu
