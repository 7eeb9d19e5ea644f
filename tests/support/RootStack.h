#pragma once

#include "engine/core/RunLocal.h"
#include "uikit/AppSceneBase.h"
#include "uikit/NaviViewController.h"

namespace pintu {

/// Makes an empty navigation stack the root screen, for a test to push pages on and show overlays over.
inline NaviViewController& ShowRootStack() {
    auto& stack = RunLocal<NaviViewController>();
    AppSceneBase::main()->SetRootViewController(stack);
    return stack;
}

}  // namespace pintu
