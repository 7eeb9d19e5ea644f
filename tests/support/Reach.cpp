#include "support/Reach.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/Driver.h"

namespace pintu::reach {
namespace {

/// About a fingertip on the smallest phone screens, in pixels: no button is smaller on its shorter side.
constexpr float kLeastButton = 48;
/// Rounding of the layout, in pixels.
constexpr float kSlack = 1;

}  // namespace

void ExpectButtonsWithinReach(const Object& root, PixelSize screen, const std::string& where) {
    const Vector2 size(screen);
    std::vector<std::pair<const Object*, Rect>> buttons;
    for (Object* object : Driver::ActiveObjects()) {
        if (!object->GetComponent<Button>() || !object->path().starts_with(root.path())) continue;
        const Rect rect = *Driver::RectOf(*object);
        EXPECT_TRUE(rect.x >= -kSlack && rect.y >= -kSlack && rect.max().x <= size.x + kSlack &&
                    rect.max().y <= size.y + kSlack)
            << object->name << " lies at " << ToString(rect) << ", " << where;
        EXPECT_GE(std::min(rect.width, rect.height), kLeastButton)
            << object->name << " is " << ToString(rect) << ", " << where;
        EXPECT_TRUE(Driver::AnswersAtCenter(*object)) << object->name << ", " << where;
        for (const auto& [other, otherRect] : buttons) {
            const Rect both = rect.Intersection(otherRect);
            EXPECT_TRUE(both.empty() || both.width <= kSlack || both.height <= kSlack)
                << object->name << " lies on " << other->name << ", " << where;
        }
        buttons.emplace_back(object, rect);
    }
    EXPECT_FALSE(buttons.empty()) << "no button, " << where;
}

}  // namespace pintu::reach
