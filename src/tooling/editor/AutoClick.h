#pragma once

#include "engine/scene/Component.h"

namespace pintu {

class AutoClick;

/// Hears the made-up clicks of an AutoClick.
class IAutoClickDelegate : public Tracked {
public:
    virtual void OnAutoClickDidClick(AutoClick& clicker) = 0;
    virtual void OnAutoClickClickDown(AutoClick& clicker) = 0;
    virtual void OnAutoClickClickUp(AutoClick& clicker) = 0;
};

/// Sends a timed series of clicks, presses and releases to its delegate, to drive a screen by itself.
class AutoClick : public Component {
public:
    static void Describe(Fields<AutoClick>& fields);

    /// Runs cycles until there have been `autoClickCount` in all, and always at least one.
    void RunAuto();

    Handle<IAutoClickDelegate> iDelegate;
    int autoClickCount = 200;
    float autoClickTime = 0.6f;

private:
    int autoIndex_ = 0;
};

}  // namespace pintu
