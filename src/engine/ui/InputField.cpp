/*
 * Edits a string and mirrors it into a text component. `Type` and `EraseLast` go through
 * `SetText`, which stores, shows and then announces a change. One focus handle, shared by the
 * fields, decides which of them `Focused` returns and which draws a caret.
 */
#include "engine/ui/InputField.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace pintu {
namespace {

struct Keyboard {
    Handle<InputField> focus;
};

}  // namespace

PINTU_COMPONENT(InputField, Component);

void InputField::Describe(Fields<InputField>& fields) {
    fields.Field("textComponent", &InputField::textComponent)
        .Optional("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

InputField* InputField::Focused() {
    InputField* field = RunLocal<Keyboard>().focus;
    // A disabled field keeps the handle but is not reported, so it has the focus again once
    // enabled, unless that moved meanwhile.
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void InputField::OnCreate() {
    object().GetOrAddComponent<TouchArea>();
    Show();
}

void InputField::SetText(std::string text) {
    // Setting the same text raises no event, so a handler that sets it again does not loop.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged();
}

void InputField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(typed);
    // Drops control characters such as tabs and line breaks, which lie below the space.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    SetText(text_ + EncodeUtf8(characters));
}

void InputField::EraseLast() {
    std::u32string characters = DecodeUtf8(text_);
    if (characters.empty()) return;
    // Works on code points, so a character of several bytes goes as a whole and the text stays
    // valid UTF-8.
    characters.pop_back();
    SetText(EncodeUtf8(characters));
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    RunLocal<Keyboard>().focus = this;
}

void InputField::EndEditing() {
    Handle<InputField>& focus = RunLocal<Keyboard>().focus;
    if (focus != this) return;
    // Cleared before the event, so that the handler may give the focus to another field without
    // losing it here.
    focus = nullptr;
    onEndEdit();
}

void InputField::Show() {
    if (textComponent) {
        textComponent->wrap = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->enabled = text_.empty();
}

// The caret does not blink, so that a screen that waits for typing can sleep.
void InputField::OnFrame() {
    if (Focused() != this || !textComponent) {
        if (caret_) caret_->object().Destroy();
        return;
    }
    if (!caret_) caret_ = &Object::CreateUi("caret", &textComponent->object()).AddComponent<Image>();
    constexpr float kWidth = 4;
    const float side = static_cast<float>(textComponent->align) / 2;
    UiRect& place = caret_->rect();
    place.anchorMin = place.anchorMax = {side, 0.5f};
    // For a text 100 wide, `side` 0 puts the caret 104 right of the left edge, 0.5 puts it 54
    // right of the centre, and 1 puts it 4 beyond the right edge.
    place.anchoredPosition = {textComponent->contentSize().x * (1 - side) + kWidth, 0};
    place.sizeDelta = {kWidth, textComponent->fontSize};
    caret_->color = textComponent->color;
}

}  // namespace pintu
