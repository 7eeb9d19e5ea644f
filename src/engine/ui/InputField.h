#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Text.h"

namespace pintu {

/// One line of typed text. A tap gives it the keyboard; Enter, or a touch elsewhere, ends the editing.
class InputField : public Component, public PressReceiver {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    /// The field that has the keyboard, if any.
    static InputField* Focused();
    void Type(std::string_view typed);
    void EraseLast();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    Handle<Text> textComponent;
    /// Shown while the text is empty.
    Handle<Text> placeholder;
    Event<> onValueChanged;
    Event<> onEndEdit;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show();

    Handle<Graphic> caret_;
    std::string text_;
};

}  // namespace pintu
