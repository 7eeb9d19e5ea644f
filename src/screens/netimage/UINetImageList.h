#pragma once

#include "screens/netimage/UINetImageBase.h"

namespace pintu {

/// The pictures of one category; a tap makes a jigsaw of one.
class UINetImageList : public UINetImageBase {
public:
    void StartParseImageList(const ImageItemInfo& info);

protected:
    void OnCreate() override;
    void OnCellItemDidClick(UINetImageCellItem& item) override;
};

}  // namespace pintu
