#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "uikit/ScriptBase.h"

namespace pintu {

class Image;
class UIViewController;
class UIViewPop;

/// The one component through which the engine drives the app. It owns the root screen, the world area and the list of
/// open popups, and lays them out again whenever the screen changes. What the app then runs is up to the derived class.
class AppSceneBase : public ScriptBase {
public:
    static AppSceneBase* main();
    static void Describe(Fields<AppSceneBase>& fields);

    virtual void RunApp();
    /// The privacy step is over: the launcher, which stands above the screens, takes the start-up on.
    virtual void LaunchAfterConsent() {}
    void RunCheckApp() { RunApp(); }
    bool EnableAdVideo() const { return true; }

    /// Replaces the screen at the top level, inset by the device's safe area.
    void SetRootViewController(UIViewController& controller);
    void OnResize();
    void LayOut();
    void UpdateLanguage();
    void OnCloseAllPopView();

    void UpdateMainWorldRect(float bannerHeightCanvas);
    UiRect& GetRectMainWorld() const { return *objMainWorld->rect(); }
    /// Destroys everything in the world area but its background.
    void ClearMainWorld();
    void UpdateWorldBg(std::string pic, bool isByKey = false);

    void AddObjToMainWorld(Object& obj);
    void AddObjToMainCanvas(Object& obj);
    void AddObjToCanvasCamera(Object& obj);
    void SetCanvasRenderMode(Canvas::RenderMode mode);
    void ShowMainCamera2D(bool isShow);
    void ShowCanvas(bool isShow);
    void ShowRootViewController(bool isShow);

    void OnAndroidGlobalLayout(const std::string& str);

    Handle<Image> imageBg;
    Handle<UIViewController> rootViewController;
    /// The open popups, oldest first; the popup manager keeps it.
    std::vector<Handle<UIViewPop>> listPopup;
    Handle<Canvas> canvasMain;
    Handle<Canvas> canvasCamera;
    Handle<Object> lightMain;
    /// Sized to what the camera sees; boards and world views go under it.
    Handle<Object> objMainWorld;
    Handle<Object> objSpriteBg;
    float adBannerHeightCanvas = 0;
    /// Asks for a resize pass in the next frame.
    bool isReLayout = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The steps of creation that belong to higher floors: the first before anything is read, the second last.
    virtual void BeforeInit() {}
    virtual void AddServices() {}

private:
    void InitValue();
    void SetMode3D(bool is3D);
    void MatchScalers();
    void LayOutBackgrounds();
    void OnGetBgFileDidFinish(const TexturePtr& tex, const std::string& path);

    Vector2 rootOffsetMin_{0};
    Vector2 rootOffsetMax_{0};
};

}  // namespace pintu
