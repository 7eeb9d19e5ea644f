#pragma once

#include "dialogs/chooser/UIChooser.h"

namespace pintu {

/// Lists the configured share targets. With no callback it shares what its template names.
class UIShare : public UIChooser {
public:
    static void Describe(Fields<UIShare>& fields);

    std::string strShareTitle;
    std::string strShareDetail;
    std::string strShareUrl;

protected:
    std::vector<ItemInfo> Rows() const override;
    void OnCellItemDidClick(const ItemInfo& row) override;
};

}  // namespace pintu
