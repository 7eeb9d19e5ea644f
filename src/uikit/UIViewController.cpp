/*
 * Builds, moves and tears down the objects of a screen whose controller stays alive without them.
 * SetViewParent is the way in: with an empty objController it builds a root under the given
 * object, otherwise it moves the existing root there. Building runs in a fixed order: root, link
 * back to the controller, canvas size, ViewDidLoad. An empty objController stands for a screen
 * that is not built, so the other methods test it before they touch any object.
 */
#include "uikit/UIViewController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "uikit/AppSceneBase.h"
#include "uikit/PopViewController.h"

namespace pintu {

PINTU_COMPONENT(ScriptController, Component);

UIViewController::UIViewController() {
    LOG_DEBUG("new UIViewController");
}

void UIViewController::SetViewParent(Object& obj) {
    if (!objController) return CreateObjController(obj);
    objController->SetParent(&obj);
    // Scale and position are reset so that the root keeps nothing of its place under the former
    // parent.
    objController->SetLocalScale(Vector3(1));
    objController->SetLocalPosition(Vector3(0));
    objController->rect()->Stretch();
}

// The root is named after the dynamic type, so each derived screen shows up under its own class
// name.
void UIViewController::CreateObjController(Object& parent) {
    // Built in place, so that the views know their real sizes from the start.
    objController = &Object::CreateUi(ClassName(typeid(*this)), &parent);
    objController->rect()->Stretch();
    scriptController = &objController->AddComponent<ScriptController>();
    scriptController->controller = this;
    // Comes before ViewDidLoad so that views built there can read sizeCanvas. It also calls the
    // virtual LayOutView, so an override must cope with running before its ViewDidLoad.
    if (const AppSceneBase* scene = AppSceneBase::main()) UpdateCanvasSize(scene->sizeCanvas);
    ViewDidLoad();
    Input::main().ScreenShown();
}

void UIViewController::DestroyObjController() {
    LOG_DEBUG("UIViewController.DestroyObjController");
    // Runs while the objects still exist, so an override can still reach them. It also runs when
    // there are none.
    ViewDidUnLoad();
    if (objController) objController->Destroy();
}

void UIViewController::ViewDidLoad() {
    LOG_DEBUG("UIViewController:ViewDidLoad");
    isActive = true;
    // Reaches only the views that are below the root by now, not those an override adds after
    // calling this one.
    UpdateLanguage();
}

void UIViewController::LayOutView() {
    if (!objController || !objController->parent()) return;
    objController->rect()->Stretch();
    for (const Object* child : objController->children()) {
        // Only direct children that link to a PopViewController are laid out from here; other
        // nested controllers are passed over.
        const auto* link = child->GetComponent<ScriptController>();
        if (link && dynamic_cast<PopViewController*>(link->controller.get())) link->controller->LayOutView();
    }
}

void UIViewController::UpdateLanguage() {
    if (objController) UIView::UpdateLanguageBelow(*objController);
}

void UIViewController::UpdateCanvasSize(Vector2 size) {
    // Stored before the layout, so that an override of LayOutView reads the new size.
    sizeCanvas = size;
    LayOutView();
}

void UIViewController::AddView(UIView& added) {
    if (objController) added.object().SetParent(objController);
}

void UIViewController::UpdateName(const std::string& str) {
    // Without objects only the field changes.
    name = str;
    if (objController) objController->name = str;
}

void UIViewController::ClonePrefabRectTransform(const Object& prefab, Object& instance) {
    // A template without a rectangle leaves the instance as it is.
    if (const UiRect* rect = prefab.rect()) instance.AddRect().SetOffsets(rect->offsetMin(), rect->offsetMax());
}

}  // namespace pintu
