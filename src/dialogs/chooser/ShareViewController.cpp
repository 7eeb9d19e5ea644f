/*
 * Shares the app's own address, with a title and a detail looked up by key, on the target's
 * `source`.
 */
#include "dialogs/chooser/ShareViewController.h"

#include "app/Config.h"
#include "platform/Share.h"

namespace pintu {

void ShareViewController::ShareApp(const ItemInfo& target) {
    Share::main().ShareWeb(target.source, UIView::GetTextOfKey("UIMAIN_SHARE_TITLE"),
                           UIView::GetTextOfKey("UIMAIN_SHARE_DETAIL"), Config::main().shareAppUrl());
}

}  // namespace pintu
