#pragma once

#include "dialogs/chooser/UIChooser.h"

namespace pintu {

/// Lists the configured share targets; in a kids' app each share waits for a parent to pass the gate. With no callback
/// it shares what its template names.
class UIShare : public UIChooser {
public:
    static void Describe(Fields<UIShare>& fields);

    std::string strShareTitle;
    std::string strShareDetail;
    std::string strShareUrl;

protected:
    std::vector<ItemInfo> Rows() const override;
    void OnCellItemDidClick(const ItemInfo& row) override;

private:
    void DoShare(const ItemInfo& row);
};

}  // namespace pintu
