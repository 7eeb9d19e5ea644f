/*
 * Keeps the scrolled content tall enough for its text. SetText lays out at once, and OnFrame lays
 * out again when the frame's width differs from the one last used, because the number of lines
 * depends on it.
 */
#include "uikit/widget/UITextView.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UITextView, UIView);

void UITextView::Describe(Fields<UITextView>& fields) {
    fields.Field("scrollRect", &UITextView::scrollRect)
        .Field("objScrollContent", &UITextView::objScrollContent)
        .Field("textContent", &UITextView::textContent);
}

void UITextView::OnCreate() {
    SetTextColor(GetKeyColor(textContent->color));
}

void UITextView::OnFrame() {
    if (frame().width != laidOutWidth_) LayOut();
}

void UITextView::SetText(std::string text) {
    textContent->text = std::move(text);
    LayOut();
}

void UITextView::SetContentHeight(float height) {
    UiRect& content = *objScrollContent->rect();
    content.SetSize({content.width(), height});
}

void UITextView::LayOut() {
    constexpr float kLineHeight = 1.6f;
    UIView::LayOut();
    laidOutWidth_ = frame().width;
    // Without a width the division below has no meaning. OnFrame tries again as soon as the width
    // changes.
    if (laidOutWidth_ <= 0) return;
    const float size = textContent->fontSize;
    // The extra 1 allows for a line begun: a text 900 long in a width of 300 counts as 4 lines,
    // which at font size 20 makes 4 * 20 * 1.6 = 128.
    const float lines = Common::GetStringLength(text(), AppString::STR_FONT_NAME, size) / laidOutWidth_ + 1;
    // The estimate knows nothing of line breaks, and would cut off the end of a text that has many.
    SetContentHeight(std::max(lines * size * kLineHeight, textContent->preferredHeight()));
}

}  // namespace pintu
