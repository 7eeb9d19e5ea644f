/*
 * Checks a screen's buttons by geometry and by a tap at the centre. ExpectButtonsWithinReach walks
 * the buttons the driver finds, drops those outside `root`, without a rectangle or cut off by
 * their scrolling list, and tests the rest with the small helpers above it. It reports through
 * gtest expectations, so one bad button does not stop the check of the others.
 */
#include "support/Reach.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/Driver.h"

namespace pintu::reach {
namespace {

/// About a fingertip on the smallest phone screens, in pixels: no button is smaller on its shorter side.
constexpr float kLeastButton = 48;

}  // namespace

bool IsWithin(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.max().x <= outer.max().x + slack &&
           inner.max().y <= outer.max().y + slack;
}

// The shared part must exceed the slack both ways: with a slack of 1, a strip 0.5 wide and 100
// high is no overlap.
bool Overlap(const Rect& a, const Rect& b, float slack) {
    const Rect both = a.Intersection(b);
    return !both.empty() && both.width > slack && both.height > slack;
}

bool IsBelow(const Object& object, const Object& above) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (at == &above) return true;
    }
    return false;
}

std::optional<Rect> ViewportOf(const Object& object) {
    // The search starts at the parent, so a scroll view is not its own viewport, and the nearest
    // one wins when they are nested.
    for (const Object* above = object.parent(); above; above = above->parent()) {
        if (above->GetComponent<ScrollView>()) return Driver::RectOf(*above);
    }
    return std::nullopt;
}

int ExpectButtonsWithinReach(const Object& root, PixelSize screen, const std::string& where) {
    const Rect window{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    std::vector<std::pair<const Object*, Rect>> buttons;
    for (const Button* button : Driver::FindAll<Button>()) {
        const Object& object = button->object();
        if (!IsBelow(object, root)) continue;
        const std::optional<Rect> rect = Driver::RectOf(object);
        if (!rect || rect->empty()) continue;
        const std::optional<Rect> viewport = ViewportOf(object);
        if (viewport && !IsWithin(*rect, *viewport)) continue;
        EXPECT_TRUE(IsWithin(*rect, window)) << object.name << " lies at " << ToString(*rect) << ", " << where;
        EXPECT_GE(std::min(rect->width, rect->height), kLeastButton)
            << object.name << " is " << ToString(*rect) << ", " << where;
        EXPECT_TRUE(Driver::AnswersAtCenter(object)) << object.name << " does not answer, " << where;
        // Comparing only with the buttons accepted so far tests each pair once.
        for (const auto& [other, otherRect] : buttons) {
            if (IsBelow(object, *other) || IsBelow(*other, object)) continue;
            EXPECT_FALSE(Overlap(*rect, otherRect)) << object.name << " lies on " << other->name << ", " << where;
        }
        buttons.emplace_back(&object, *rect);
    }
    return static_cast<int>(buttons.size());
}

}  // namespace pintu::reach
