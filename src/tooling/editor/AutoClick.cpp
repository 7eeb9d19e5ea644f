/*
 * Sends its delegate timed presses and releases, each cycle scheduling the next.
 */
#include "tooling/editor/AutoClick.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"

namespace pintu {

PINTU_COMPONENT(AutoClick, Component);

void AutoClick::Describe(Fields<AutoClick>& fields) {
    fields.Field("autoClickCount", &AutoClick::autoClickCount)
        .Field("autoClickTime", &AutoClick::autoClickTime)
        .Handler("RunAuto", &AutoClick::RunAuto);
}

void AutoClick::RunAuto() {
    // With 0.6 seconds, the press comes at 0.6, the release at 0.61 and the next cycle at 0.62.
    // The index is copied, as autoIndex_ has moved on by then.
    CallAfter(*this, autoClickTime, [this, index = autoIndex_] {
        if (!iDelegate) return;
        LOG_DEBUG("autoclick MouseClickDown idx ={}", index);
        iDelegate->OnAutoClickClickDown(*this);
    });
    CallAfter(*this, autoClickTime + 0.01, [this] {
        if (iDelegate) iDelegate->OnAutoClickClickUp(*this);
    });
    // Called at once, ahead of the cycle's press.
    if (iDelegate) iDelegate->OnAutoClickDidClick(*this);
    if (++autoIndex_ < autoClickCount) CallAfter(*this, autoClickTime + 0.02, [this] { RunAuto(); });
}

}  // namespace pintu
