/*
 * Builds a row of tabs from one item template and passes their taps to the owner. Each added tab
 * is filled, stored in `listItem` and followed by a new layout.
 */
#include "uikit/tabbar/UITabBar.h"

#include "engine/scene/Fields.h"
#include "uikit/ScreenController.h"

namespace pintu {

PINTU_COMPONENT(UITabBar, UIView);

void UITabBar::Describe(Fields<UITabBar>& fields) {
    fields.Field("imageBg", &UITabBar::imageBg);
}

void UITabBar::OnCreate() {
    uiTabBarItemPrefab_ =
        LoadFirstTemplate<UITabBarItem>({"App/Prefab/TabBar/UITabBarItem", "Prefab/TabBar/UITabBarItem"});
}

UITabBarItem* UITabBar::CreateTabItem() {
    if (!uiTabBarItemPrefab_) return nullptr;
    auto& item = uiTabBarItemPrefab_->Instantiate<UITabBarItem>(&object());
    item.callbackClick = {*this, &UITabBar::OnUITabBarItemClick};
    uiTabBarItem = &item;
    return &item;
}

// SelectItem looks a tab up by its place in `listItem`, while a tap reports `index`. Callers must
// pass the next free place as `idx` for the two to agree.
void UITabBar::AddItem(const TabBarItemInfo& info, int idx) {
    UITabBarItem* item = CreateTabItem();
    if (!item) return;
    item->index = idx;
    item->UpdateItem(info);
    listItem.emplace_back(item);
    LayOut();
}

void UITabBar::SelectItem(int idx, bool isSel) {
    if (idx >= 0 && idx < std::ssize(listItem)) listItem[idx]->SelectItem(isSel);
}

}  // namespace pintu
