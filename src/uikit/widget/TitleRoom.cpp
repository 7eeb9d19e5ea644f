#include "uikit/widget/TitleRoom.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/UiRect.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

TitleRoom TitleRoom::Beside(const Object& title, float width, float gap) {
    const Object* parent = title.parent();
    if (!parent || !parent->rect() || !title.rect() || parent->rect()->width() <= 0) return {width, 0};
    const Rect bar = parent->rect()->worldFrame();
    const float unit = bar.width / parent->rect()->width();
    const Rect own = title.rect()->worldFrame();
    const float middle = own.center().x;
    // A plate's picture may reach past the title's rectangle.
    float left = 0, right = 0;
    for (const Object* part : title.children()) {
        if (!part->rect()) continue;
        const Rect drawn = part->rect()->worldFrame();
        left = std::max(left, own.x - drawn.x);
        right = std::max(right, drawn.max().x - own.max().x);
    }
    // The free stretch of the bar around the title, in world units.
    float from = bar.x + left + gap * unit, to = bar.max().x - right - gap * unit;
    for (const Object* sibling : parent->children()) {
        if (sibling == &title || !sibling->rect() || !sibling->GetComponent<UIButton>()) continue;
        const Rect button = sibling->rect()->worldFrame();
        // Only a button in the title's row can be in its way.
        if (button.max().y <= own.y || button.y >= own.max().y) continue;
        if (button.center().x < middle) {
            from = std::max(from, button.max().x + left + gap * unit);
        } else {
            to = std::min(to, button.x - right - gap * unit);
        }
    }
    const float room = std::max(to - from, 0.f);
    const float drawnWidth = std::min(width * unit, room);
    const float center =
        std::clamp(middle, from + drawnWidth / 2, std::max(from + drawnWidth / 2, to - drawnWidth / 2));
    return {drawnWidth / unit, (center - middle) / unit};
}

}  // namespace pintu
