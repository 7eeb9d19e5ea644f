/*
 * Keeps a stack of controllers and builds objects for the top one alone. Push, Replace and Pop
 * change the list; UpdateController then destroys the shown page's objects and builds the new top
 * under objContent. Until ViewDidLoad has made objContent, pushed pages just gather in the list.
 */
#include "uikit/NaviViewController.h"

#include "engine/core/Log.h"
#include "uikit/ScreenController.h"
#include "uikit/UINaviBar.h"

namespace pintu {

void NaviViewController::Push(UIViewController* controller) {
    if (!controller) return;
    listController.emplace_back(controller);
    controller->naviController = this;
    controller->type = Type::NAVIBAR;
    UpdateController();
}

void NaviViewController::Replace(UIViewController* controller) {
    if (!controller) return;
    // The old page's objects are still there; Push removes them through rootController. From A, B,
    // replacing with C gives A, C without building A in between.
    if (!listController.empty()) listController.pop_back();
    Push(controller);
}

void NaviViewController::Pop() {
    if (listController.empty()) return;
    // Needed here because UpdateController returns at once on an empty list, which would leave the
    // last page's objects standing.
    DestroyController();
    listController.pop_back();
    UpdateController();
}

void NaviViewController::HideNavibar(bool isHide) {
    if (uiNaviBar) uiNaviBar->object().SetActive(!isHide);
}

void NaviViewController::ShowTitle(bool isShow) {
    if (uiNaviBar) uiNaviBar->ShowTitle(isShow);
}

void NaviViewController::UpdateTitle(const std::string& text) {
    if (uiNaviBar) uiNaviBar->UpdateTitle(text);
}

void NaviViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    LOG_DEBUG("NaviViewController:ViewDidLoad");
    // Content and bar come before UpdateController, which skips whichever is missing.
    CreateContent();
    CreateBar();
    UpdateController();
}

void NaviViewController::LayOutView() {
    UIViewController::LayOutView();
    if (objContent) objContent->rect()->Stretch();
    if (rootController) rootController->LayOutView();
}

void NaviViewController::CreateContent() {
    objContent = &Object::CreateUi("Content", objController);
    objContent->rect()->Stretch();
}

void NaviViewController::CreateBar() {
    const PrefabPtr prefab = LoadFirstTemplate<UINaviBar>({"App/Prefab/NaviBar/UINaviBar", "Prefab/NaviBar/UINaviBar"});
    if (!prefab) return;
    uiNaviBar = &prefab->Instantiate<UINaviBar>(objController);
    uiNaviBar->callbackBackClick = {*this, &NaviViewController::OnUINaviBarClickBack};
}

void NaviViewController::UpdateController() {
    if (listController.empty()) return;
    DestroyController();
    if (objContent) {
        // Recorded first: a page may push or pop while it is being built.
        rootController = listController.back();
        rootController->SetViewParent(*objContent);
    }
    // The list is read afresh, since building the page may have changed it. With one page the back
    // button is hidden, with two it shows.
    if (uiNaviBar && !listController.empty()) {
        uiNaviBar->HideBtnBack(listController.size() < 2);
        uiNaviBar->UpdateTitle(listController.back()->title);
    }
}

void NaviViewController::DestroyController() {
    // The field is cleared first, so a call that comes back here during the destruction finds
    // nothing to destroy twice.
    if (UIViewController* page = std::exchange(rootController, nullptr)) page->DestroyObjController();
}

}  // namespace pintu
