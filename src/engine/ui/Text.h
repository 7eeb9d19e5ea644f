#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace pintu {

/// Shows Chinese and Latin text, aligned and wrapped in its rectangle.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    static void Describe(Fields<Text>& fields);
    Text();
    ~Text() override;
    void Paint(Painter& painter) override;

    /// The size that the lines take in the present rectangle, after wrapping and shrinking.
    Vector2 contentSize() const;
    /// The height that the whole text needs at the rectangle's width and the full font size.
    float preferredHeight() const;

    std::string text;
    int fontSize = 64;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Takes a smaller size when the text would not fit its rectangle, or a word would have to be broken.
    bool shrinkToFit = true;
    /// From one line to the next, in font sizes.
    float lineSpacing = 1.25f;
    /// A rim around the letters, in canvas units, that keeps them readable on a picture.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace pintu
