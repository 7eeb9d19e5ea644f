#include "screens/netimage/UINetImageBase.h"

#include "app/Device.h"
#include "app/PrefabCache.h"
#include "app/ScreenFacts.h"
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
    // Measured on the whole canvas, not on the table, so that the template's margins change only how wide the tiles
    // are drawn, not how many there are or how high their rows.
    const auto rule = [=](float /*tableWidth*/) {
        const Device& device = Device::main();
        return FitTiles(ScreenFacts::main().sizeCanvas().x,
                        device.sizeDesign().x * (device.isLandscape() ? shareInLandscape : shareInPortrait), ratio);
    };
    list.callbackPrepare = {*this, [tag](UINetImageCellItem& item) { item.tagValue = tag; }};
    list.callbackClick = {*this, &UINetImageBase::OnCellItemDidClick};
    list.Attach(*tableView, PrefabCache::main().Load("AppCommon/Prefab/NetImage/UINetImageCellItem"), rule);
}

void UINetImageBase::OnStart() {
    UIScreen::OnStart();
    OnUIDidFinish();
}

void UINetImageBase::AwaitList() {
    uiViewLoading->Show(true);
    objResting->SetActive(false);
}

void UINetImageBase::OnListParsed(bool isSuccess, const NetImageParseBase::List& items) {
    if (isSuccess) list.SetItems(items);
    uiViewLoading->Show(false);
    objResting->SetActive(list.listItem().empty());
}

}  // namespace pintu
