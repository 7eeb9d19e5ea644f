#include "screens/netimage/UINetImageBase.h"

#include "app/Device.h"
#include "app/PrefabCache.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UINetImageBase, UIScreen);

void UINetImageBase::Describe(Fields<UINetImageBase>& fields) {
    fields.Field("textTitle", &UINetImageBase::textTitle)
        .Field("tableView", &UINetImageBase::tableView)
        .Field("uiViewLoading", &UINetImageBase::uiViewLoading)
        .Field("objResting", &UINetImageBase::objResting);
}

void UINetImageBase::SetUpGrid(int tag, float shareInPortrait, float shareInLandscape, float ratio) {
    const auto rule = [=](float width) {
        const Device& device = Device::main();
        return FitTiles(width, device.sizeDesign().x * (device.isLandscape() ? shareInLandscape : shareInPortrait),
                        ratio);
    };
    list.callbackPrepare = {*this, [tag](UINetImageCellItem& item) { item.tagValue = tag; }};
    list.callbackClick = {*this, &UINetImageBase::OnCellItemDidClick};
    list.Attach(*tableView, PrefabCache::main().Load("AppCommon/Prefab/NetImage/UINetImageCellItem"), rule);
}

void UINetImageBase::OnStart() {
    UIScreen::OnStart();
    OnUIDidFinish();
}

NetImageParseBase::OnParsed UINetImageBase::AwaitList() {
    uiViewLoading->Show(true);
    objResting->SetActive(false);
    return {*this, &UINetImageBase::OnListParsed};
}

void UINetImageBase::OnListParsed(bool isSuccess, const NetImageParseBase::List& items) {
    if (isSuccess) list.SetItems(items);
    uiViewLoading->Show(false);
    objResting->SetActive(list.listItem().empty());
}

}  // namespace pintu
