#pragma once

#include <vector>

#include "uikit/UIViewController.h"

namespace pintu {

class UINaviBar;

/// A stack of pages, of which only the top one has objects, under a bar with a title and a back button.
class NaviViewController : public UIViewController {
public:
    void Push(UIViewController* controller);
    /// Puts the controller in the top page's place.
    void Replace(UIViewController* controller);
    void Pop();

    void HideNavibar(bool isHide);
    void ShowTitle(bool isShow);
    void UpdateTitle(const std::string& text);
    /// The bar's back button leaves the top page.
    void OnUINaviBarClickBack(UINaviBar& /*bar*/) { Pop(); }

    void ViewDidLoad() override;
    void LayOutView() override;

    Handle<Object> objContent;
    Handle<UINaviBar> uiNaviBar;
    /// For the derived screen's own use.
    std::string source;
    /// Bottom first.
    std::vector<Handle<UIViewController>> listController;
    /// The page whose objects are built.
    Handle<UIViewController> rootController;

private:
    void CreateContent();
    void CreateBar();
    void UpdateController();
    void DestroyController();
};

}  // namespace pintu
