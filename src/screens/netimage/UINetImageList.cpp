#include "screens/netimage/UINetImageList.h"

#include "engine/scene/Fields.h"
#include "games/GameManager.h"
#include "games/pintu/PintuSetup.h"
#include "platform/netimage/NetImageParseCommon.h"

namespace pintu {

PINTU_COMPONENT(UINetImageList, UINetImageBase);

void UINetImageList::OnCreate() {
    SetUpGrid(UINetImageCellItem::TAG_IMAGE_LIST, 0.5f, 0.25f,
              NetImageParseCommon::main().netImageParse().GetImageRatio());
}

void UINetImageList::StartParseImageList(const ImageItemInfo& info) {
    textTitle->SetText(info.title);
    NetImageParseCommon::main().netImageParse().StartParseImageList(info, AwaitList());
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
