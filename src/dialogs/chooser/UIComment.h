#pragma once

#include "dialogs/chooser/UIChooser.h"

namespace pintu {

/// Lists the configured stores; a tap opens this app's review page there, in a kids' app once a parent has passed the
/// gate.
class UIComment : public UIChooser {
protected:
    std::vector<ItemInfo> Rows() const override;
    void OnCellItemDidClick(const ItemInfo& row) override;
};

}  // namespace pintu
