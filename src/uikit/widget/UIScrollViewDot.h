#pragma once

#include <vector>

#include "uikit/widget/UIDot.h"

namespace pintu {

/// A row of page dots, one of them marked.
class UIScrollViewDot : public UIView {
public:
    /// Makes that many new dots and marks the first.
    void SetTotal(int total);
    void UpdateItem(int sel);

    std::vector<Handle<UIDot>> listItem;
    int indexSel = -1;
};

}  // namespace pintu
