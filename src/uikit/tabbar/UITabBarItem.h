#pragma once

#include "engine/core/Callback.h"
#include "engine/time/Routine.h"
#include "uikit/UIViewController.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// Describes one tab.
struct TabBarItemInfo {
    /// The tab's page.
    Handle<UIViewController> controller;
    std::string keyTitle;
    /// The path of another background, when not blank.
    std::string pic = {};
    std::string keyColor = "TabTitle";
    std::string keyColorSel = "TabTitleSel";
};

/// One tab. It flips when it is tapped, and reports the tap once the flip is over.
class UITabBarItem : public UIView {
public:
    static void Describe(Fields<UITabBarItem>& fields);

    void UpdateItem(const TabBarItemInfo& info);
    void SelectItem(bool isSel) { textTitle->UpdateColorByKey(isSel ? keyColorSel : keyColor); }
    void OnClickBtnItem();
    /// Starts the flip, unless the tab is still turning away.
    void StartAnimate();
    void UpdateLanguage() override;

    /// Each half of the flip.
    float animaeTime = 0.15f;
    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    std::string keyColorSel;
    Callback<UITabBarItem&> callbackClick;

protected:
    void OnStart() override {}

private:
    void OnAnimateEnd();

    Handle<Routine> flip_;
};

}  // namespace pintu
