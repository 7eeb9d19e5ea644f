#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pintu {

class Camera;
class CanvasScaler;

/// The base of a scene root: matches the canvas scaler to the screen's shape, and keeps the canvas size and the UI
/// scale.
class ScriptBase : public Component {
public:
    void InitScalerMatch();
    /// A portrait screen keeps the reference height, any other the reference width.
    static void SetCanvasScalerMatch(Object& obj);
    void InitUiScaler();
    /// The object named "Canvas", else the one named "UI".
    static Object* GetUICanvas();
    void ShowFPS();

    Handle<Camera> mainCamera;
    Vector2 sizeRef{0};
    /// Screen pixels to one canvas unit.
    float scaleUI = 1;
    Vector2 sizeCanvas{0};
    /// Set when the scene root may run its first frame, and cleared by that frame.
    bool isHasStarted = false;

private:
    Object* FindScalerObject() const;
};

}  // namespace pintu
