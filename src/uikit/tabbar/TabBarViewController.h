#pragma once

#include <vector>

#include "uikit/UIViewController.h"
#include "uikit/tabbar/UITabBar.h"

namespace pintu {

/// Shows one of several pages, chosen on a bar of tabs. The tabs and the choice outlast its objects.
class TabBarViewController : public UIViewController {
public:
    void AddItem(TabBarItemInfo info);
    /// None for an index outside the list.
    const TabBarItemInfo* GetItem(int idx) const;
    void SelectItem(int idx);
    /// A tap on a tab, once its flip is over, shows the tab's page.
    void OnUITabBarClick(UITabBar& bar, UITabBarItem& item);
    int selectIndex() const { return selectIndex_; }

    void ShowImageBg(bool isShow);
    float GetBarHeight() const { return uiTabBar ? uiTabBar->GetBarHeight() : 0; }

    void ViewDidLoad() override;
    void LayOutView() override;

    Handle<Object> objContent;
    Handle<UITabBar> uiTabBar;
    /// The page that is shown.
    Handle<UIViewController> rootController;

private:
    /// The page's place, under the bar, which is made next.
    void CreateContent();
    void CreateTabBar();
    void ShowSelected();
    void DestroyController();

    std::vector<TabBarItemInfo> listItem_;
    int selectIndex_ = -1;
};

}  // namespace pintu
