/*
 * Declares a view made of a scroller, a content object whose height follows the text, and the text
 * itself, with a per-frame check for a changed width.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "uikit/UIView.h"

namespace pintu {

/// A long text that scrolls.
class UITextView : public UIView {
public:
    static void Describe(Fields<UITextView>& fields);

    const std::string& text() const { return textContent->text; }
    void SetText(std::string text);
    void SetFontSize(int size) { textContent->fontSize = size; }
    void SetTextColor(Color color) { textContent->color = color; }
    void SetContentHeight(float height);
    void LayOut() override;

    Handle<ScrollView> scrollRect;
    Handle<Object> objScrollContent;
    Handle<Text> textContent;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The frame width at the last LayOut. It starts at 0, so the first frame with a real width
    // triggers a layout.
    float laidOutWidth_ = 0;
};

}  // namespace pintu
