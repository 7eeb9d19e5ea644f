#pragma once

#include "tooling/store/pages/UICopyRightBase.h"

namespace pintu {

/// The copyright page of the screenshot tool, filled in from the app's own configuration.
class UICopyRightHuawei : public UICopyRightBase {
protected:
    void OnStart() override;
};

}  // namespace pintu
