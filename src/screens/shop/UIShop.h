#pragma once

#include "dialogs/UIListScreen.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/shop/UIShopCellItem.h"
#include "uikit/widget/UITitlePlate.h"

namespace pintu {

/// The coin balance, and the ways to add to it.
class UIShop : public UIListScreen {
public:
    static constexpr const char* ID_GOLD_VIDEO = "id_gold_video";
    static constexpr const char* ID_GOLD_COMMENT = "id_gold_comment";
    static constexpr const char* ID_GOLD_SHARE = "id_gold_share";
    static constexpr const char* KEY_HAS_COMMENT = "KEY_HAS_COMMENT";
    static constexpr int GOLD_VIDEO = 10;
    static constexpr int GOLD_COMMENT = 5;
    static constexpr int GOLD_SHARE = 5;

    static void Describe(Fields<UIShop>& fields);
    void LayOut() override;
    void UpdateLanguage() override;

    /// A review written in the chosen store earns the coins of the row tapped last.
    void OnUICommentDidClick(const ItemInfo& item);

    Handle<UITitlePlate> imageGoldBg;

protected:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void UpdateRows();
    void UpdateGold();
    void OnCellItemDidClick(UIShopCellItem& item);
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& text);
    void OnUIShareDidClick(const ItemInfo& item);
    void OnBuyFinish();

    GridList<UIShopCellItem> list_;
    /// The coins of the row tapped last.
    int goldClickItem_ = 0;
};

}  // namespace pintu
