/*
 * Fills one tab with its title, colours and picture, and delays the report of a tap until the flip
 * has had time to finish. The owner hears of it through `callbackClick`.
 */
#include "uikit/tabbar/UITabBarItem.h"

#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "uikit/action/AnimateCommon.h"

namespace pintu {

PINTU_COMPONENT(UITabBarItem, UIView);

void UITabBarItem::Describe(Fields<UITabBarItem>& fields) {
    fields.Field("animaeTime", &UITabBarItem::animaeTime)
        .Field("imageBg", &UITabBarItem::imageBg)
        .Field("textTitle", &UITabBarItem::textTitle)
        .Handler("OnClickBtnItem", &UITabBarItem::OnClickBtnItem);
}

void UITabBarItem::UpdateItem(const TabBarItemInfo& info) {
    textTitle->SetKeyText(info.keyTitle);
    keyColor = info.keyColor;
    keyColorSel = info.keyColorSel;
    if (!Common::isBlankString(info.pic)) imageBg->UpdateImage(info.pic, imageBg->keyImage);
    // A new tab starts unselected. This comes after the colour keys are stored, because SelectItem
    // reads them.
    SelectItem(false);
    LayOut();
}

void UITabBarItem::OnClickBtnItem() {
    StartAnimate();
    // Two halves of 0.15 s make the report come 0.3 s after the tap. A tap during a running flip
    // starts no second flip but still schedules its own report.
    CallAfter(*this, 2 * animaeTime, [this] { OnAnimateEnd(); });
}

void UITabBarItem::StartAnimate() {
    if (!flip_) flip_ = StartRoutine(*this, AnimateCommon::Flip(&object(), &object(), animaeTime, true));
}

void UITabBarItem::UpdateLanguage() {
    LOG_DEBUG("UITabBarItem UpdateLanguage ");
    UIView::UpdateLanguage();
}

void UITabBarItem::OnAnimateEnd() {
    LOG_DEBUG("UITabBarItem OnClickBtnItem ");
    if (callbackClick) LOG_DEBUG("UITabBarItem OnClickBtnItem 2");
    callbackClick(*this);
}

}  // namespace pintu
