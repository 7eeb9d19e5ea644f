#pragma once

#include <optional>

#include "screens/netimage/UINetImage.h"
#include "screens/netimage/UINetImageList.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The page with the categories of net pictures.
class NetImageViewController : public PageController<UINetImage> {
public:
    static NetImageViewController& main() { return RunLocal<NetImageViewController>(); }
    NetImageViewController() : ScreenController({"AppCommon/Prefab/NetImage/UINetImage"}) {}
};

/// The page with the pictures of one category.
class NetImageListViewController : public PageController<UINetImageList> {
public:
    static NetImageListViewController& main() { return RunLocal<NetImageListViewController>(); }
    NetImageListViewController() : ScreenController({"AppCommon/Prefab/NetImage/UINetImageList"}) {}

    void CreateUI() override {
        ScreenController::CreateUI();
        if (!ui) return;
        ui->index = index;
        if (infoImage) ui->StartParseImageList(*infoImage);
    }

    /// Shows the pictures of that category: at once while the page is shown, else when it is built next.
    void StartParseImageList(const ImageItemInfo& info) {
        infoImage = info;
        if (ui) ui->StartParseImageList(info);
    }

    /// The category last opened, and its place in the list; the page shows it again after a game.
    std::optional<ImageItemInfo> infoImage;
    int index = 0;
};

}  // namespace pintu
