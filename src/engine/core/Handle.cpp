/*
 * Turns following an empty Handle into a std::logic_error that names the pointer type.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace pintu {

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("followed an empty handle (" + ClassName(pointerType) + ")");
}

}  // namespace pintu
