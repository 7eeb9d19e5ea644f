#pragma once

#include "screens/home/HomeViewController.h"
#include "uikit/NaviViewController.h"

namespace pintu {

/// The root of every screen after the start-up: a stack of pages that begins with the home screen.
class MainViewController : public NaviViewController {
public:
    static MainViewController& main() { return RunLocal<MainViewController>(); }

    void OnFirstUse() {
        title = "Main";
        Push(&HomeViewController::main());
    }
};

}  // namespace pintu
