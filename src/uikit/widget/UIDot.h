/*
 * A view with one image that swaps between two textures, together with the paths of those textures
 * and of the prefab that UIScrollViewDot makes its dots from.
 */
#pragma once

#include "engine/ui/Image.h"
#include "uikit/UIView.h"

namespace pintu {

/// One page dot.
class UIDot : public UIView {
public:
    static constexpr const char* PREFAB_UIDOT = "Prefab/UIKit/ScrollView/UIDot";
    static constexpr const char* IMAGE_DOT_UNSEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_unsel";
    static constexpr const char* IMAGE_DOT_SEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_sel";

    static void Describe(Fields<UIDot>& fields);
    void UpdateItem(bool isSel);

    Handle<Image> image;
};

}  // namespace pintu
