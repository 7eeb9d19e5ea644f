#pragma once

#include "tooling/store/pages/UIShotBase.h"

namespace pintu {

/// The app's icon as a page, with a badge for the HD build.
class UIIconController : public UIShotBase {
public:
    static void Describe(Fields<UIIconController>& fields);

    Handle<UIImage> imageHD;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace pintu
