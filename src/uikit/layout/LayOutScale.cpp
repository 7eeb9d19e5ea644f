#include "uikit/layout/LayOutScale.h"

#include <algorithm>

#include "app/Common.h"
#include "app/ScreenFacts.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace pintu {
namespace {

std::optional<Vector2> SizeOf(const TexturePtr& texture, float pixelsPerUnit = 1) {
    if (!texture) return {};
    return texture->size() / pixelsPerUnit;
}

}  // namespace

PINTU_COMPONENT(LayOutScale, LayOutBase);

void LayOutScale::Describe(Fields<LayOutScale>& fields) {
    fields.Enum("scaleType", &LayOutScale::scaleType_, {"MIN", "MAX", "SCREEN_MAX", "TARGET", "ByX", "ByY"})
        .Field("ratio", &LayOutScale::ratio)
        .Field("offsetMin", &LayOutScale::offsetMin_)
        .Field("offsetMax", &LayOutScale::offsetMax_)
        .Optional("target", &LayOutScale::target);
}

void LayOutScale::OnStart() {
    CallAfter(*this, 0, [this] { LayOut(); });
}

void LayOutScale::Apply() {
    if (scaleType_ == Type::SCREEN_MAX) {
        CoverScreen();
    } else if (scaleType_ != Type::TARGET) {
        ScaleObj();
    } else if (target) {
        SetScale(target->localScale().x * ratio);
    }
}

std::optional<Vector2> LayOutScale::ContentSize() const {
    if (IsSprite()) {
        const SpriteRenderer* renderer = GetSpriteRenderer(object());
        return SizeOf(renderer ? renderer->sprite.texture : nullptr, kPixelsPerUnit);
    }
    if (const auto* raw = object().GetComponent<RawImage>()) return SizeOf(raw->texture);
    if (const auto* image = object().GetComponent<Image>()) return SizeOf(image->sprite.texture);
    return rect().size();
}

void LayOutScale::ScaleObj() {
    const std::optional<Vector2> content = ContentSize();
    if (!content || !parentRect()) return;
    const Vector2 room = parentRect()->size() - offsetMin_ - offsetMax_;
    float scale = 1;
    if (content->x != 0 && content->y != 0) {
        if (scaleType_ == Type::MIN) {
            scale = Common::GetBestFitScale(content->x, content->y, room.x, room.y);
        } else if (scaleType_ == Type::MAX) {
            scale = Common::GetMaxFitScale(content->x, content->y, room.x, room.y);
        } else if (const int axis = scaleType_ == Type::ByX ? 0 : 1; room[axis] != 0) {
            scale = room[axis] / (*content)[axis];
        }
        scale *= ratio;
    }
    LOG_DEBUG("LayOutScale scale={} w_parent={} h_parent={} w={} h={}", scale, room.x, room.y, content->x, content->y);
    SetScale(scale);
}

void LayOutScale::CoverScreen() {
    if (rect().frame().empty()) return;
    const Vector2 fit = ScreenFacts::main().sizeCanvas() / rect().size();
    SetScale(std::max(fit.x, fit.y));
    object().SetPosition({Screen::main().width() / 2, Screen::main().height() / 2, 0});
}

}  // namespace pintu
