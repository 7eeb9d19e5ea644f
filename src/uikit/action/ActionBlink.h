#pragma once

#include "uikit/action/ActionBase.h"

namespace pintu {

/// Shows its target in one frame out of every `count`, and for good at the end.
class ActionBlink : public ActionBase {
public:
    static void Describe(Fields<ActionBlink>& fields);

    int count = 20;

protected:
    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override { ShowTarget(true); }

private:
    int countStep_ = 0;
};

}  // namespace pintu
