#include "screens/netimage/UINetImageList.h"

#include "engine/scene/Fields.h"
#include "games/GameManager.h"
#include "games/pintu/PintuSetup.h"
#include "platform/netimage/NetImageParseCommon.h"

namespace pintu {

PINTU_COMPONENT(UINetImageList, UINetImageBase);

void UINetImageList::OnCreate() {
    NetImageParseCommon& source = NetImageParseCommon::main();
    SetUpGrid(UINetImageCellItem::TAG_IMAGE_LIST, 0.5f, 0.25f, source.GetImageRatio());
    // The categories' screen is gone while this one is shown, so the source's answers are this screen's now.
    source.SetDelegate({.OnNetImageParseDidParseImageList = {*this, &UINetImageList::OnListParsed}});
}

void UINetImageList::StartParseImageList(const ImageItemInfo& info) {
    textTitle->SetText(info.title);
    AwaitList();
    NetImageParseCommon::main().StartParseImageList(info);
}

void UINetImageList::OnCellItemDidClick(UINetImageCellItem& item) {
    if (!controller()) return;
    // The game keeps the whole list, so that Next goes on through it. A net picture is no level of a place, so the
    // places' progress stays as it is.
    PintuSetup& setup = PintuSetup::main();
    setup.listNetImage.clear();
    for (const ImageItemInfo& record : list.listItem()) {
        setup.listNetImage.push_back(std::make_shared<ImageItemInfo>(record));
    }
    setup.imageSource = PintuSetup::ImageSource::NET;
    setup.infoNetImage = setup.listNetImage.at(item.index);
    GameManager::main().GotoGame(*controller());
}

}  // namespace pintu
