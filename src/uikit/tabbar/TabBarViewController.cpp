/*
 * Keeps a list of tabs and swaps the page that the chosen one names. Loading the view builds the
 * content object, then the bar, then fills the bar from the list and shows the stored choice. Tabs
 * can therefore be added and selected before the view exists. A tap comes back through
 * OnUITabBarClick into the same SelectItem that callers use.
 */
#include "uikit/tabbar/TabBarViewController.h"

#include "app/PrefabCache.h"
#include "engine/core/Log.h"

namespace pintu {

void TabBarViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateTabBar();
    ShowSelected();
}

void TabBarViewController::CreateContent() {
    objContent = &Object::CreateUi("Content", objController);
    objContent->rect()->Stretch();
}

void TabBarViewController::CreateTabBar() {
    CreateContent();
    const PrefabPtr prefab = PrefabCache::main().Load<UITabBar>("Prefab/TabBar/UITabBar");
    // Without the bar's template the pages still work, since the later uses of `uiTabBar` check it
    // first.
    if (!prefab) return;
    uiTabBar = &prefab->Instantiate<UITabBar>(objController);
    uiTabBar->callbackClick = {*this, &TabBarViewController::OnUITabBarClick};
    for (int i = 0; i < std::ssize(listItem_); ++i) uiTabBar->AddItem(listItem_[i], i);
}

void TabBarViewController::LayOutView() {
    UIViewController::LayOutView();
    if (uiTabBar) uiTabBar->LayOut();
    if (rootController) rootController->LayOutView();
}

// The bar gets the tab before the list grows, so the size is the new tab's index: with three tabs
// present the fourth gets 3. Before the bar exists the tab waits in the list for CreateTabBar.
void TabBarViewController::AddItem(TabBarItemInfo info) {
    if (uiTabBar) uiTabBar->AddItem(info, static_cast<int>(listItem_.size()));
    listItem_.push_back(std::move(info));
}

const TabBarItemInfo* TabBarViewController::GetItem(int idx) const {
    return idx >= 0 && idx < std::ssize(listItem_) ? &listItem_[idx] : nullptr;
}

void TabBarViewController::SelectItem(int idx) {
    if (idx == selectIndex_) {
        LOG_DEBUG("tabbar click the same item selectIndex={}", idx);
    } else if (!GetItem(idx)) {
        LOG_DEBUG("SelectItem null,idx={}", idx);
    } else {
        // The old page goes first, while `rootController` still names it; ShowSelected overwrites
        // that handle.
        DestroyController();
        selectIndex_ = idx;
        ShowSelected();
    }
}

void TabBarViewController::OnUITabBarClick(UITabBar& /*bar*/, UITabBarItem& item) {
    SelectItem(item.index);
}

void TabBarViewController::ShowSelected() {
    // Before the view is loaded there is no content object, so a selection is merely remembered,
    // and ViewDidLoad shows it.
    if (!objContent || !GetItem(selectIndex_)) return;
    for (int i = 0; uiTabBar && i < std::ssize(listItem_); ++i) uiTabBar->SelectItem(i, i == selectIndex_);
    rootController = GetItem(selectIndex_)->controller;
    if (rootController) rootController->SetViewParent(*objContent);
}

void TabBarViewController::DestroyController() {
    if (objController && rootController) {
        rootController->DestroyObjController();
    } else {
        LOG_DEBUG("DestroyController null,selectIndex={}", selectIndex_);
    }
}

void TabBarViewController::ShowImageBg(bool isShow) {
    if (uiTabBar) uiTabBar->imageBg->object().SetActive(isShow);
}

}  // namespace pintu
