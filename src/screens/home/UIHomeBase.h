#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/RawImage.h"
#include "screens/home/UIHomeButtons.h"

namespace pintu {

class UIHomeAppCenter;
class UIHomeCenterBar;
class UIHomeSideBar;

/// What every edition's home view shares: the background, the app's name, the app center, and the update and exit
/// alerts.
class UIHomeBase : public UIHomeButtons, public BackReceiver {
public:
    static void Describe(Fields<UIHomeBase>& fields);

    /// The controller calls this once the view is built.
    void Init();
    // Each adds the part from its own template, unless the view has it already.
    void LoadAppCenter();
    void LoadCenterBar();
    void LoadSideBar();

    /// Offers the update when the store has one, at most once in a run.
    void CheckAppVersion();
    /// Asks whether to quit.
    void OnAppExit();
    void OnBack() override { OnAppExit(); }

    void UpdateLanguage() override;
    /// Also fits the background to a screen of another shape.
    void LayOut() override;

    Handle<UIHomeSideBar> uiHomeSideBar;
    Handle<UIHomeCenterBar> uiHomeCenterBar;
    Handle<UIHomeAppCenter> uiHomeAppCenter;
    Handle<RawImage> imageBg;
    /// The board that carries the name.
    Handle<Object> imageBgName;
    Handle<UIText> TextName;
    float topBarHeight = 160;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    template <class Part>
    void LoadPart(Handle<Part>& part, const std::string& key);
    /// Keeps of the picture behind the screen only what shows on a screen of its present shape.
    void ShowBackground();
    /// Does that once the screen has kept the shape for a moment.
    void ShowBackgroundAtRest(Vector2 shape);

    /// The screen's shape when the background was last cut to it.
    Vector2 backgroundShape_{0};
    bool isBackgroundPending_ = false;
};

}  // namespace pintu
