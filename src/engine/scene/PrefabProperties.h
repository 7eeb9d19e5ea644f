#pragma once

#include <string>

#include "engine/core/Json.h"

namespace pintu {

class Object;

/// Gives an object one of the properties that a template may state beside its components: "active", "layer",
/// "position", "scale", "rotation" or "rect". Throws a TemplateError on any other, and on a value that does not fit.
void ApplyProperty(Object& object, const std::string& name, const Json& value);

}  // namespace pintu
