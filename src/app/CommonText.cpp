/*
 * Turns text into numbers, colours and shuffled strings, and sizes buttons to their captions.
 * Parsing never reports failure: unreadable text counts as 0, in colour parts too. For buttons,
 * the width path runs from SetButtonText through the measuring of the new caption to
 * SetButtonTextWidth, which writes label and size.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/AppString.h"
#include "app/Common.h"
#include "app/Util.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace pintu {

int Common::String2Int(std::string_view str) {
    return ParseNumber<int>(str).value_or(0);
}

float Common::String2Float(std::string_view str) {
    return ParseNumber<float>(str).value_or(0);
}

// Parts run from 0 to 255, and a missing alpha means opaque: "255,51,0" gives (1, 0.2, 0, 1).
Color Common::RGBString2ColorA(std::string_view str) {
    const auto parts = Split(str, ',');
    const auto part = [&parts](size_t index, float absent) {
        return index < parts.size() ? static_cast<float>(String2Int(parts[index])) / 255 : absent;
    };
    return {part(0, 0), part(1, 0), part(2, 0), part(3, 1)};
}

Color Common::RGBString2Color(std::string_view str) {
    Color color = RGBString2ColorA(str);
    color.a = 1;
    return color;
}

// Drops alpha and truncates instead of rounding, so a part of 0.5 becomes 127.
std::string Common::Color2RGBString(const Color& color) {
    const auto byte = [](float part) { return static_cast<int>(part * 255); };
    return fmt::format("{},{},{}", byte(color.r), byte(color.g), byte(color.b));
}

float Common::GetStringLength(std::string_view text, std::string_view /*fontName*/, float fontSize) {
    return Font::main().MeasureWidth(text, fontSize);
}

Text* Common::GetButtonText(const Button& btn) {
    const Object* label = btn.object().FindChild("Text");
    return label ? label->GetComponent<Text>() : nullptr;
}

// Measures the given string, not the caption shown, at the label's font size; a button without a
// label has width 0.
float Common::GetButtonTextWidth(const Button& btn, std::string_view str) {
    const Text* label = GetButtonText(btn);
    return label ? GetStringLength(str, AppString::STR_FONT_NAME, static_cast<float>(label->fontSize)) : 0;
}

void Common::SetButtonTextWidth(Button& btn, const std::string& str, float w, bool isFitWidth) {
    if (Text* label = GetButtonText(btn)) label->text = str;
    if (isFitWidth) btn.rect().SetSize({w, btn.rect().height()});
}

// The offset is padding added to the text's width, and a negative one counts as 0: a text 80 wide
// with offset 20 asks for 100.
void Common::SetButtonText(Button& btn, const std::string& str, float offset, bool isFitWidth) {
    SetButtonTextWidth(btn, str, std::max(offset, 0.f) + GetButtonTextWidth(btn, str), isFitWidth);
}

std::vector<int> Common::RandomIndex(int size, int newsize) {
    return Util::RandomIndex(size, newsize);
}

std::string Common::RandomString(std::string_view str) {
    // Shuffling works on whole characters, since moving single UTF-8 bytes would break those
    // longer than one byte.
    const std::u32string characters = DecodeUtf8(str);
    const int count = static_cast<int>(characters.size());
    std::u32string shuffled;
    for (const int index : RandomIndex(count, count)) shuffled += characters[index];
    return EncodeUtf8(shuffled);
}

int Common::RandomRange(int min, int max) {
    return Random::main().Range(min, max);
}

bool Common::JsonDataContainsKey(const Json& node, std::string_view key) {
    return node.Has(key);
}

}  // namespace pintu
