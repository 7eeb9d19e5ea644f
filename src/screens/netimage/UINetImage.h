#pragma once

#include "screens/netimage/UINetImageBase.h"

namespace pintu {

/// The categories of net pictures.
class UINetImage : public UINetImageBase {
public:
    static void Describe(Fields<UINetImage>& fields);

    void OnShowAdVideo();

    /// The strip with the hint, below the table.
    Handle<Object> objTips;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnCellItemDidClick(UINetImageCellItem& item) override;
};

}  // namespace pintu
