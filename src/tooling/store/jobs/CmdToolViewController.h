#pragma once

#include "tooling/store/jobs/UICmdTool.h"
#include "uikit/NaviViewController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The root screen while a job runs: a stack for the job's page.
class CmdToolViewController : public ScreenController<UICmdTool, NaviViewController> {
public:
    static CmdToolViewController& main() { return RunLocal<CmdToolViewController>(); }
    CmdToolViewController() : ScreenController({"UICmdTool"}) {}
};

}  // namespace pintu
