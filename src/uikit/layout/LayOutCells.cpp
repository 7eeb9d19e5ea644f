#include "uikit/layout/LayOutCells.h"

#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutCells, LayOutBase);

void LayOutCells::Describe(Fields<LayOutCells>& fields) {
    fields.Field("row", &LayOutCells::row)
        .Field("col", &LayOutCells::col)
        .Field("childControlWidth", &LayOutCells::childControlWidth)
        .Field("childControlHeight", &LayOutCells::childControlHeight)
        .Field("childForceExpandWidth", &LayOutCells::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayOutCells::childForceExpandHeight);
}

std::vector<UiRect*> LayOutCells::GetTotalItem() const {
    std::vector<UiRect*> items;
    if (row <= 0 || col <= 0) return items;
    for (const Object* child : LayOutUtil::GetChildren(object(), enableHide)) {
        if (child->rect()) items.push_back(child->rect());
    }
    return items;
}

void LayOutCells::SizeItem(UiRect& item) const {
    const Vector2 cells(col, row);
    const Vector2 share = (rect().size() - space * (cells + 1.f)) / cells;
    if (childControlWidth) item.SetSize({share.x, item.height()});
    if (childControlHeight) item.SetSize({item.width(), share.y});
}

glm::ivec2 LayOutCells::CellOf(int position) const {
    const int c = position % col;
    const int r = position / col;
    return {dispLayHorizontal == DispLayHorizontal::RIGHT_TO_LEFT ? col - 1 - c : c,
            dispLayVertical == DispLayVertical::BOTTOM_TO_TOP ? r : row - 1 - r};
}

float LayOutCells::StartOf(int axis, float length) const {
    const float half = rect().size()[axis] / 2;
    const int side = expands(axis) ? -1 : LayOutUtil::SideOf(align, axis);
    if (side == 0) return -length / 2;
    return side < 0 ? -half : half - length;
}

float LayOutCells::SpreadSpace(int axis, float length) const {
    return (rect().size()[axis] - length) / static_cast<float>(cellCount(axis) + 1);
}

}  // namespace pintu
