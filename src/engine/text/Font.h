#pragma once

#include <memory>
#include <string_view>

namespace pintu {

/// The app's typeface, the built-in resource "Fonts/Default". It serves whatever font name is asked for.
class Font {
public:
    static Font& main();
    Font();
    ~Font();

    /// The sum of the characters' advances at that size.
    float MeasureWidth(std::string_view text, float fontSize);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
