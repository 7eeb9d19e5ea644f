#include "uikit/tabbar/UITabBar.h"

#include "engine/scene/Fields.h"
#include "uikit/ScreenController.h"

namespace pintu {

PINTU_COMPONENT(UITabBar, UIView);

void UITabBar::Describe(Fields<UITabBar>& fields) {
    fields.Field("imageBg", &UITabBar::imageBg);
}

void UITabBar::OnCreate() {
    uiTabBarItemPrefab_ = LoadFirstTemplate({"App/Prefab/TabBar/UITabBarItem", "Prefab/TabBar/UITabBarItem"});
}

void UITabBar::AddItem(const TabBarItemInfo& info, int idx) {
    if (!uiTabBarItemPrefab_) return;
    auto& item = uiTabBarItemPrefab_->Instantiate<UITabBarItem>(&object());
    item.index = idx;
    item.callbackClick = {*this, [this](UITabBarItem& tapped) { callbackClick(*this, tapped); }};
    item.UpdateItem(info);
    listItem.emplace_back(&item);
    LayOut();
}

void UITabBar::SelectItem(int idx, bool isSel) {
    if (idx >= 0 && idx < std::ssize(listItem)) listItem[idx]->SelectItem(isSel);
}

}  // namespace pintu
