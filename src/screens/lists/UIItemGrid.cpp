#include "screens/lists/UIItemGrid.h"

#include <algorithm>

#include "app/Common.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/scene/Fields.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdKitCommon.h"

namespace pintu {

namespace {

/// A rewarded video, or an interstitial where the channel's network has no videos.
void ShowAdOfItem() {
    AdKitCommon& ads = *AdKitCommon::main();
    const std::string videoKey = AdConfig::main().GetAdKey(DataAd::mainSource(), AdConfigParser::SOURCE_TYPE_VIDEO);
    if (!Common::isAndroid() || !(Common::isBlankString(videoKey) || videoKey == "0")) return ads.ShowAdVideo();
    ads.InitAdInsert();
    ads.ShowAdInsert(100);
}

}  // namespace

PINTU_COMPONENT(UIItemGrid, UIScreen);

void UIItemGrid::Describe(Fields<UIItemGrid>& fields) {
    fields.Field("textTitle", &UIItemGrid::textTitle).Field("tableView", &UIItemGrid::tableView);
}

void UIItemGrid::ShowItems(const ItemList& items, const PrefabPtr& cellItemPrefab, int heightCell) {
    list_.callbackClick = {*this, &UIItemGrid::OnCellItemDidClick};
    // The columns are counted as if the list reached the screen's edges, so that the margin which its area keeps there
    // costs no column; the square cells then share the list's own width.
    const UiRect& area = *tableView->object().parent()->rect();
    const float margins = area.offsetMin().x - area.offsetMax().x;
    const auto rule = [margins, wanted = static_cast<float>(heightCell)](float width) {
        GridShape shape = FitTiles(width + margins, wanted);
        shape.heightCell = static_cast<int>(width / static_cast<float>(shape.oneCellNum));
        return shape;
    };
    list_.Attach(*tableView, cellItemPrefab, rule);
    list_.SetItems(items);
}

void UIItemGrid::LayOut() {
    UIScreen::LayOut();
    const UITableViewControllerBase* grid = list_.source();
    if (!grid) return;
    // A grid that does not fill the page stands in its middle. A full row spans the width already: what whole cells
    // leave over is no reason to move it off the middle.
    const Vector2 area = tableView->object().parent()->rect()->size();
    Vector2 filled = Vector2(std::min(grid->totalItem, grid->oneCellNum()), grid->numRows()) *
                     static_cast<float>(grid->heightCell());
    if (grid->totalItem >= grid->oneCellNum()) filled.x = area.x;
    const Vector2 shift = glm::max(area - filled, 0.f) / 2.f;
    tableView->rect().SetOffsets({shift.x, 0}, {shift.x, -shift.y});
}

void UIItemGrid::ShowParentGate() {
    ParentGateViewController::main().Show();
}

void UIItemGrid::OnCellItemDidClick(Cell& item) {
    const int idx = item.index;
    if (list_.RecordOf(item)->isAd) ShowAdOfItem();
    Open(idx);
}

}  // namespace pintu
