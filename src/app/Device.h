#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Screen.h"

namespace pintu {

class Camera;

/// The questions about the screen that layout needs: orientation, system bars, safe area, and changes of them.
class Device {
public:
    static Device& main() { return RunLocal<Device>(); }

    /// A square screen is portrait.
    bool isLandscape() const;
    bool isLandscapeLeft() const;
    bool isLandscapeRight() const;
    bool isiPhoneX() const;
    /// Allows the landscape rotations in pad builds and the portrait ones otherwise.
    void InitOrientation();
    /// The main canvas's reference resolution.
    Vector2 sizeDesign() const;

    // In pixels.
    int heightSystemTopBar() const;
    int heightSystemHomeBar() const;
    int offsetTop() const;
    int offsetBottom() const;
    int offsetLeft() const { return 0; }
    int offsetRight() const;

    float offsetTopWorld() const { return ToWorld(offsetTop()); }
    float offsetBottomWorld() const { return ToWorld(offsetBottom()); }
    float offsetLeftWorld() const { return ToWorld(offsetLeft()); }
    float offsetRightWorld() const { return ToWorld(offsetRight()); }
    float offsetBottomWithAdBannerWorld() const;

    /// Each change is reported once, to whoever asks first; a new width and a new height count as two.
    bool isScreenDidChange();
    bool isDeviceDidRotation();

    /// In the editor or in screenshot mode, where content may come from the developer's folders.
    bool isDeveloperMode() const;

    /// The modes of the store-asset tool.
    bool isScreenShot = false;
    bool isRecordVideo = false;
    /// The camera for world-unit offsets, when it is not the scene's main one.
    Handle<Camera> camera;

private:
    float ToWorld(int pixels) const;

    std::optional<int> screenWidthPre_;
    std::optional<int> screenHeightPre_;
    std::optional<Screen::Orientation> orientationPre_;
};

}  // namespace pintu
