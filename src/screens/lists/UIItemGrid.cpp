#include "screens/lists/UIItemGrid.h"
#include <algorithm>
#include "app/Common.h"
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

void UIItemGrid::Describe(Fields<UIItemGrid>& fields) { fields.Field("textTitle", &UIItemGrid::textTitle).Field("tableView", &UIItemGrid::tableView); }

void UIItemGrid::ShowItems(const ItemList& items, const PrefabPtr& cellItemPrefab, int heightCell) {
    list_.callbackClick = {*this, &UIItemGrid::OnCellItemDidClick};
    list_.Attach(*tableView, cellItemPrefab, TilesRule(heightCell));
    list_.SetItems(items);
}

void UIItemGrid::LayOut() {
    UIScreen::LayOut();
    const UITableViewControllerBase* grid = list_.source();
    if (!grid) return;
    // A grid that does not fill the page stands in its middle.
    UiRect& table = tableView->rect();
    const float spare = tableView->object().parent()->rect()->height() - static_cast<float>(grid->numRows() * grid->heightCell());
    table.SetOffsetMax({0, -std::max(spare / 2, 0.f)});
}

void UIItemGrid::OnCellItemDidClick(Cell& item) {
    const int idx = item.index;
    if (list_.RecordOf(item)->isAd) ShowAdOfItem();
    Open(idx);
}

}  // namespace pintu
