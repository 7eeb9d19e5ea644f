#pragma once

#include "app/AppString.h"
#include "app/LTLocalization.h"
#include "engine/core/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "tooling/store/ScreenDeviceInfo.h"

namespace pintu {

/// The base of store pages that are composed from pictures and captions rather than captured from the app.
class ShotBase : public Component {
public:
    /// The corner radius of the app's icons, in pixels of a 1024-pixel side.
    static constexpr int roundRectRadiusIcon = 156;

    /// Reads the app's texts and the captions, in the current language.
    void Init();
    std::string GetTitle(int idx) const;
    std::string GetTitleAdHome() const { return language_.GetText(AppString::APP_NAME); }
    /// A packaged file, else a built-in resource.
    static TexturePtr LoadTex(const std::string& pic);
    /// The centre of the cell in row `i` and column `j`.
    static Vector2 GetPositionOfRect(const Rect& rect, int row, int col, int i, int j);
    void ClearAllChild();
    void OnShotPageFinish(const ScreenShotInfo& info) const { callbackShotPageFinish(info); }

    std::vector<Handle<Object>> listItem;
    Callback<const ScreenShotInfo&> callbackShotPageFinish;

private:
    LTLocalization language_;
    LTLocalization languageShot_;
};

}  // namespace pintu
