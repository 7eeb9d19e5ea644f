#include "uikit/layout/LayOutDock.h"
#include "app/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/UiRect.h"

namespace pintu {

PINTU_COMPONENT(LayOutDock, LayOutBase);

void LayOutDock::Describe(Fields<LayOutDock>& fields) { fields.Field("portrait", &LayOutDock::portrait).Field("landscape", &LayOutDock::landscape).Field("landscapeOffset", &LayOutDock::landscapeOffset).Field("margin", &LayOutDock::margin); }

void LayOutDock::Apply() {
    if (!parentRect()) return;
    const Vector2 room = glm::max(parentRect()->size() - rect().size() - 2 * margin, 0.f);
    rect().anchoredPosition = Device::main().isLandscape() ? room * (landscape - 0.5f) + landscapeOffset : room * (portrait - 0.5f);
}

}  // namespace pintu
