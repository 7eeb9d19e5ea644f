#include "screens/netimage/UINetImageList.h"

#include "engine/scene/Fields.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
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
    PintuSetup::main().imageSource = PintuSetup::ImageSource::NET;
    PintuSetup::main().infoNetImage = std::make_shared<ImageItemInfo>(list.RecordOf(item));
    LevelManager::main().SetGameLevel(item.index);
    GameManager::main().GotoGame(*controller());
}

}  // namespace pintu
