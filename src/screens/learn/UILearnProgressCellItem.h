#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// One level in the progress list: its picture, its name and its status.
class UILearnProgressCellItem : public UICellItem<ItemInfoPtr> {
public:
    static void Describe(Fields<UILearnProgressCellItem>& fields);
    /// A copy of the picture's shape, filled with one colour.
    static TexturePtr GetIconFillColor(const TexturePtr& tex, Color color);

    void UpdateItem(const ItemInfoPtr& level) override;
    void SetSelect(bool isSel) { textTitle->SetColor(isSel ? colorSel : colorUnSel); }

    Handle<UIImage> imageBg, imageIcon;
    /// The mark of a finished level, for a child who cannot read yet.
    Handle<UIImage> imageDone;
    Handle<UIText> textTitle, textDetail;
    Color colorSel{1, 0, 0, 1};
    Color colorUnSel = Color::White();
};

}  // namespace pintu
