#include "uikit/flow/QuadCell.h"

#include <utility>

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(TintCell, iCollectionViewCell);
PINTU_COMPONENT(QuadCell, TintCell);
PINTU_COMPONENT(UICellCover, QuadCell);

void TintCell::SetData(std::any data) {
    iCollectionViewCell::SetData(std::move(data));
    const auto drawables = object().GetComponentsInChildren<WorldDrawable>();
    const auto* item = std::any_cast<QuadCell::QuadCellData>(&Data);
    if (item && !drawables.empty()) drawables.front()->color = item->MainColor;
}

void QuadCell::SetData(std::any data) {
    TintCell::SetData(std::move(data));
    if (std::exchange(indexPre_, Index) != Index) UpdateItem();
}

void UICellCover::Describe(Fields<UICellCover>& fields) {
    fields.Field("textTitle", &UICellCover::textTitle);
}

}  // namespace pintu
