#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "tooling/store/ScreenDeviceInfo.h"

namespace pintu {

/// Where the store tool's pictures go, and how they get there. Pages count from 0; folders follow the app's language.
class StoreOutput {
public:
    static std::string GetRootDirOutPut();
    static std::string GetRootDirIcon();
    /// "cn" or "en".
    static std::string LanguageFolder();
    static std::string GetSaveDir(const ScreenShotInfo& target);
    /// `isPng` asks for the second copy that a resized target has.
    static std::string GetSaveScreenShotFilePath(const ScreenShotInfo& target, int page, bool isPng = false);

    /// Gives the screen that size; the Windows build fits it to 1920 x 1080.
    static void SetScreen(int w, int h);
    /// The screen, resized when it has another size.
    static TexturePtr Capture(int w, int h, PixelFormat format = PixelFormat::RGBA32);

    /// What the main camera sees, drawn off screen at the target's size.
    static TexturePtr GetTextureOfCamera(const ScreenShotInfo& target);
    /// A render target that holds a copy of the texture.
    static TexturePtr CreateRenderTexture(const TexturePtr& tex);

    // Each answers false, after an error, when a file is not there afterwards.
    /// Writes a PNG, whatever the path's extension, replacing what is there.
    static bool SaveRenderTextureToPNG(const Texture& rt, const std::string& path);
    /// Writes the screen as the target's page, unless an earlier run has.
    static bool SaveCapture(const ScreenShotInfo& target, int page);
    /// Makes the page of a target that is not main from its main target's, replacing what is there.
    static bool SaveResized(const ScreenShotInfo& target, int page);

    /// Deletes a folder with all in it, but never a blank one, the home folder or one that holds the home folder.
    static bool Clear(const std::string& root);
    /// Deletes every picture that earlier runs made: the output root, and the captured icons beside the master icons,
    /// which would otherwise stand in for the masters from then on.
    static bool ClearCaptures();
};

}  // namespace pintu
