/*
 * Lists the ways to earn coins, starts the one that is tapped and pays for it. A tap first stores
 * the row's coins in goldClickItem_, and the payout adds that stored amount, whichever callback
 * leads to it. A video pays when its success is reported, a share as soon as a target is chosen.
 */
#include "screens/shop/UIShop.h"

#include "app/AppCommon.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/Language.h"
#include "app/Source.h"
#include "dialogs/chooser/ShareViewController.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/version/AppVersion.h"

namespace pintu {

PINTU_COMPONENT(UIShop, UIListScreen);

void UIShop::Describe(Fields<UIShop>& fields) {
    fields.Field("imageGoldBg", &UIShop::imageGoldBg);
}

void UIShop::OnCreate() {
    AdKitCommon::main()->callbackAdVideoFinish = {*this, &UIShop::OnAdKitAdVideoFinish};
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    AdVideo::InitAd(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO));
    list_.callbackClick = {*this, &UIShop::OnCellItemDidClick};
    list_.Attach(*tableView, cellItemPrefab, ColumnsRule(1, 256));
    // Also the first fill of rows and balance, so the list has to be attached before it.
    UpdateLanguage();
}

void UIShop::UpdateLanguage() {
    UIListScreen::UpdateLanguage();
    UpdateRows();
    UpdateGold();
}

void UIShop::LayOut() {
    // In landscape the rows need the whole height, so the balance moves up beside the title.
    UiRect& balance = imageGoldBg->rect();
    // In portrait the balance sits at the middle of the bottom edge, 112 above it; in landscape at
    // 85% of the width, 112 below the top edge.
    balance.anchorMin = balance.anchorMax = Device::main().isLandscape() ? Vector2(0.85f, 1) : Vector2(0.5f, 0);
    balance.anchoredPosition.y = Device::main().isLandscape() ? -112 : 112;
    UIListScreen::LayOut();
}

void UIShop::OnApplicationPause(bool isPaused) {
    // Coming back reloads the rows that the list already holds; which rows are on offer is not
    // decided anew.
    if (!isPaused) list_.Reload();
}

void UIShop::UpdateRows() {
    std::vector<ShopItemInfo> rows;
    const auto add = [&rows](const char* rowId, int gold, const char* key, const char* keyIcon) {
        ShopItemInfo row;
        row.id = rowId;
        row.gold = gold;
        row.icon = keyIcon;
        // Taken before the row is pushed, so it equals the row's position. With the review row
        // left out, the share row gets 1 instead of 2; clicks therefore go by id, not by tag.
        row.tag = static_cast<int>(rows.size());
        row.title = Language::main().GetReplaceString(key, AppCommon::STR_LANGUAGE_REPLACE, std::to_string(gold));
        rows.push_back(row);
    };
    add(ID_GOLD_VIDEO, GOLD_VIDEO, "STR_SHOP_GOLD_VIDEO_TITLE", "PicCoin");
    // A row whose page is not set would lead a parent through the gate to nothing.
    const bool isHuawei = Common::isAndroid() && Config::main().channel() == Source::HUAWEI;
    if (!isHuawei && AppVersion::main().hasCommentPage()) {
        add(ID_GOLD_COMMENT, GOLD_COMMENT, "STR_SHOP_GOLD_COMMENT_TITLE", "PicStar");
    }
    if (Config::main().isHaveShare()) add(ID_GOLD_SHARE, GOLD_SHARE, "STR_SHOP_GOLD_SHARE_TITLE", "PicGift");
    list_.SetItems(std::move(rows));
}

void UIShop::UpdateGold() {
    imageGoldBg->SetText(GetTextOfKey("STR_GOLD") + ":" + std::to_string(Common::gold()));
}

void UIShop::OnCellItemDidClick(UIShopCellItem& item) {
    const ShopItemInfo& row = list_.RecordOf(item);
    goldClickItem_ = row.gold;
    if (row.id == ID_GOLD_VIDEO) {
        // There is a single callback slot, which another user of the ads may have taken since
        // OnCreate, so it is claimed again before each video.
        AdKitCommon::main()->callbackAdVideoFinish = {*this, &UIShop::OnAdKitAdVideoFinish};
        AdKitCommon::main()->ShowAdVideo();
        // In the editor the coins are paid at once, without waiting for a report.
        if (Common::isEditor()) OnBuyFinish();
    } else if (row.id == ID_GOLD_SHARE) {
        // Each share in the chooser passes the parent gate.
        ShareViewController::main().Choose({*this, &UIShop::OnUIShareDidClick});
    } else if (row.id == ID_GOLD_COMMENT) {
        // The date is stored on the tap itself, before the gate has been answered.
        Preferences::main().SetString(KEY_HAS_COMMENT, GetDateString());
        ParentGateViewController::main().Guard({*this, [] { AppVersion::main().GotoComment(); }});
    }
}

void UIShop::OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& /*text*/) {
    // Reports for other kinds of ad, and any other status of a video, pay nothing.
    if (type == AdKitCommon::AdType::VIDEO && status == AdKitCommon::AdStatus::SUCCESFULL) OnBuyFinish();
}

void UIShop::OnUIShareDidClick(const ItemInfo& item) {
    ShareViewController::ShareApp(item);
    // Paid right after the share is started; its outcome is not consulted.
    OnBuyFinish();
}

void UIShop::OnUICommentDidClick(const ItemInfo& /*item*/) {
    OnBuyFinish();
}

void UIShop::OnBuyFinish() {
    // With 20 coins and the video row tapped last, the new balance is 30.
    Common::SetGold(Common::gold() + goldClickItem_);
    UpdateGold();
}

}  // namespace pintu
