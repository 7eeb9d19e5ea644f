#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "uikit/UIView.h"

namespace pintu {

class NaviViewController;
class UIViewController;

/// The link from the root of a controller's objects back to the controller.
class ScriptController : public Component {
public:
    Handle<UIViewController> controller;
};

/// A screen that lives for the whole run but has objects only while it is shown. Screens derive from it through
/// PageController or OverlayController (ScreenController.h).
class UIViewController : public Tracked {
public:
    enum class Type { NONE, NAVIBAR };

    UIViewController();

    /// Makes the controller's objects fill `obj`, building them when there are none.
    void SetViewParent(Object& obj);
    void DestroyObjController();

    virtual void ViewDidLoad();
    virtual void ViewDidUnLoad() { isActive = false; }
    /// Makes the objects fill their parent, and lays out the overlays that are shown among them.
    virtual void LayOutView();
    virtual void UpdateLanguage();

    void UpdateCanvasSize(Vector2 size);
    void AddView(UIView& added);
    void UpdateName(const std::string& str);
    static Camera* mainCam() { return UIView::mainCam(); }
    /// Gives the instance the corner offsets of its template.
    static void ClonePrefabRectTransform(const Object& prefab, Object& instance);

    Handle<Object> objController;
    Handle<UIView> view;
    std::string name;
    /// What a navigation bar shows for it.
    std::string title;
    Vector2 sizeCanvas{0};
    bool isActive = false;
    Type type = Type::NONE;
    /// The stack that it was pushed on.
    Handle<NaviViewController> naviController;
    /// The screen that opened this one, and the one to open next in place of the usual one.
    Handle<UIViewController> fromController;
    Handle<UIViewController> toController;
    Handle<ScriptController> scriptController;
    Callback<> callbackUIFinish;

private:
    void CreateObjController(Object& parent);
};

}  // namespace pintu
