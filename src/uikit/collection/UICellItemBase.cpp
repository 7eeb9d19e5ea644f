/*
 * Shows or hides an item through its objContent where the template has one, which leaves the root
 * itself active in its slot.
 */
#include "uikit/collection/UICellItemBase.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UICellItemBase, UIView);

void UICellItemBase::Describe(Fields<UICellItemBase>& fields) {
    fields.Optional("objContent", &UICellItemBase::objContent).Handler("OnItemClick", &UICellItemBase::OnItemClick);
}

void UICellItemBase::ShowContent(bool isShow) {
    (objContent ? *objContent : object()).SetActive(isShow);
}

}  // namespace pintu
