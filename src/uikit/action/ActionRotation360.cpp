/*
 * Sets the object's local z rotation straight from the base's progress, 90 at 0.25 and 360 at 1,
 * replacing whatever rotation it had.
 */
#include "uikit/action/ActionRotation360.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(ActionRotation360, ActionBase);

void ActionRotation360::InitAction() {
    LOG_DEBUG("ActionRotation360:InitAction");
}

void ActionRotation360::UpdateAction() {
    object().SetLocalRotation({0, 0, percentage * 360});
}

}  // namespace pintu
