/*
 * Builds a centred row of dots from a prefab and marks one of them. SetTotal replaces the whole
 * row and then calls UpdateItem, which repaints only when the selection changes.
 */
#include "uikit/widget/UIScrollViewDot.h"

#include "engine/scene/Fields.h"
#include "uikit/ScreenController.h"

namespace pintu {

PINTU_COMPONENT(UIScrollViewDot, UIView);

void UIScrollViewDot::SetTotal(int total) {
    for (const auto& dot : std::exchange(listItem, {})) {
        if (dot) dot->object().Destroy();
    }
    const PrefabPtr prefab = LoadFirstTemplate<UIDot>({UIDot::PREFAB_UIDOT});
    if (!prefab) return;
    const float side = frame().height;
    const float pitch = 1.5f * side;
    for (int i = 0; i < total; ++i) {
        UIDot& dot = prefab->Instantiate<UIDot>(&object());
        dot.index = i;
        dot.rect().SetSize(Vector2(side));
        // Three dots in a frame 20 high are 30 apart, at -30, 0 and 30.
        dot.rect().anchoredPosition = {(i - (total - 1) / 2.f) * pitch, 0};
        listItem.emplace_back(&dot);
    }
    // Without this reset the call below would return early when dot 0 was already selected, and
    // leave the new dots unpainted.
    indexSel = -1;
    UpdateItem(0);
}

void UIScrollViewDot::UpdateItem(int sel) {
    if (std::exchange(indexSel, sel) == sel || sel >= std::ssize(listItem)) return;
    for (const auto& dot : listItem) dot->UpdateItem(dot->index == sel);
}

}  // namespace pintu
