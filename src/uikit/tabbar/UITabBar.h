#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "uikit/tabbar/UITabBarItem.h"

namespace pintu {

/// A row of tabs.
class UITabBar : public UIView {
public:
    static void Describe(Fields<UITabBar>& fields);

    /// Makes a tab of the item template, the one that `uiTabBarItem` then names; none without the template.
    UITabBarItem* CreateTabItem();
    void AddItem(const TabBarItemInfo& info, int idx);
    void SelectItem(int idx, bool isSel);
    /// Passes a tab's tap on to the bar's owner.
    void OnUITabBarItemClick(UITabBarItem& item) { callbackClick(*this, item); }
    float GetBarHeight() const { return rect().height(); }

    Handle<UIImage> imageBg;
    /// The tab made last.
    Handle<UITabBarItem> uiTabBarItem;
    std::vector<Handle<UITabBarItem>> listItem;
    Callback<UITabBar&, UITabBarItem&> callbackClick;

protected:
    void OnCreate() override;

private:
    PrefabPtr uiTabBarItemPrefab_;
};

}  // namespace pintu
