/*
 * Fills the scroll content with one cell per entry of a JSON list and passes clicks on the cells
 * to the bar's own callback. OnStart turns an entry's id into a picture path, and AddItem builds
 * the cell. The content's child count serves as the next index and the next position, so other
 * objects parented there would shift the row.
 */
#include "games/pintu/UIShapeBar.h"

#include "app/FileUtil.h"
#include "app/PrefabCache.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIShapeBar, UIView);

void UIShapeBar::Describe(Fields<UIShapeBar>& fields) {
    fields.Field("objScrollView", &UIShapeBar::objScrollView)
        .Field("objScrollViewContent", &UIShapeBar::objScrollViewContent);
}

void UIShapeBar::OnStart() {
    const std::string folder = "AppCommon/UI/Game/Shape/";
    if (objScrollViewContent->childCount() == 0) {
        for (const Json& shape : FileUtil::ReadJsonAuto(folder + "shape_list.json")["items"].items()) {
            AddItem(folder + shape["id"].String() + ".png");
        }
    }
    UIView::OnStart();
}

void UIShapeBar::AddItem(const std::string& pic) {
    const PrefabPtr prefab = PrefabCache::main().Load<UIShapeBarItem>("AppCommon/Prefab/Game/UIShapeBarItem");
    if (!prefab) return;
    // Counted before the new cell is parented. With a side of 100 and two cells present, the
    // content becomes 300 wide and the new cell gets index 2 and x = 250.
    const auto before = static_cast<float>(objScrollViewContent->childCount());
    const float side = objScrollView->rect()->height();
    objScrollViewContent->rect()->SetSize({side * (before + 1), side});

    auto& cell = prefab->Instantiate<UIShapeBarItem>(objScrollViewContent);
    cell.object().name = "shape_" + FileUtil::GetFileName(pic);
    cell.index = static_cast<int>(before);
    cell.rect().sizeDelta = Vector2(side);
    cell.rect().anchoredPosition = {side * (before + 0.5f), 0};
    // The lambda looks up the bar's callback at the time of the click, so it may be set after the
    // cells are made.
    cell.callBackDidClick = {*this, [this](UIShapeBarItem& clicked) { callBackDidClick(clicked); }};
    ItemInfo info;
    info.pic = pic;
    cell.UpdateItem(info);
}

}  // namespace pintu
