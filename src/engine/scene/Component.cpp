/*
 * Answers for a component through the object that owns it: its rectangle, whether it is active,
 * and its removal, which the object carries out.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/Object.h"

namespace pintu {

UiRect& Component::rect() const {
    UiRect* rect = object_->rect();
    if (!rect) throw std::logic_error(object_->path() + " has no UI rectangle");
    return *rect;
}

bool Component::isActiveAndEnabled() const {
    return enabled && isAlive() && object_->activeInHierarchy();
}

void Component::Destroy() {
    object_->RemoveComponent(*this);
}

}  // namespace pintu
