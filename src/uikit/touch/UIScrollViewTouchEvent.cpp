/*
 * Registers the component that reports a drag's start and end.
 */
#include "uikit/touch/UIScrollViewTouchEvent.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIScrollViewTouchEvent, Component);

}  // namespace pintu
