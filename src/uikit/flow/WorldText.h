#pragma once

#include "engine/ui/Text.h"

namespace pintu {

/// Shows the Text of its object in the world, where there is no canvas to draw it.
class WorldText : public WorldDrawable {
public:
    static void Describe(Fields<WorldText>& fields);
    void Paint(Painter& painter) override { text->Paint(painter); }
    Rect localBounds() const override;

    Handle<Text> text;
};

}  // namespace pintu
