/*
 * Blinks by counting frames, not time, so the rhythm follows the frame rate; the base's duration
 * only decides when it ends.
 */
#include "uikit/action/ActionBlink.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(ActionBlink, ActionBase);

void ActionBlink::Describe(Fields<ActionBlink>& fields) {
    fields.Field("count", &ActionBlink::count);
}

void ActionBlink::InitAction() {
    LOG_DEBUG("ActionBlink:InitAction");
}

void ActionBlink::UpdateAction() {
    // With a count of 20, steps 0, 20 and 40 show the target. Testing for 0 first keeps the
    // remainder from dividing by zero.
    ShowTarget(count == 0 || countStep_ % count == 0);
    ++countStep_;
}

}  // namespace pintu
