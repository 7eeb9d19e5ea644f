#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "uikit/tabbar/UITabBarItem.h"

namespace pintu {

/// A row of tabs.
class UITabBar : public UIView {
public:
    static void Describe(Fields<UITabBar>& fields);

    void AddItem(const TabBarItemInfo& info, int idx);
    void SelectItem(int idx, bool isSel);
    float GetBarHeight() const { return rect().height(); }

    Handle<UIImage> imageBg;
    std::vector<Handle<UITabBarItem>> listItem;
    Callback<UITabBar&, UITabBarItem&> callbackClick;

protected:
    void OnCreate() override;

private:
    PrefabPtr uiTabBarItemPrefab_;
};

}  // namespace pintu
