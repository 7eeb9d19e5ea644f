/*
 * Ties the coin shop's view to its prefab path and gives callers one shared controller to reach
 * it.
 */
#pragma once

#include "screens/shop/UIShop.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The coin shop's overlay.
class ShopViewController : public OverlayController<UIShop> {
public:
    static ShopViewController& main() { return RunLocal<ShopViewController>(); }
    ShopViewController() : ScreenController({"Prefab/Shop/UIShop"}) {}
};

}  // namespace pintu
