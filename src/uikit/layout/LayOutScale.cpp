/*
 * Sets one uniform scale on an object, chosen by the current rule. Layout reaches UpdateType
 * through Apply, and UpdateType hands over to ScaleObj, ScaleObjByTarget or CoverScreen. ScaleObj
 * measures the picture with ContentSize and compares it with the parent's size less the margins.
 * If the picture, parent, target or screen rectangle that a rule needs is missing, the scale stays
 * as it was.
 */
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

// Dividing by pixelsPerUnit turns a sprite's pixels into world units; UI pictures keep the default
// of 1.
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
    // The first layout is deferred through the scheduler instead of running inside OnStart.
    CallAfter(*this, 0, [this] { LayOut(); });
}

void LayOutScale::UpdateType(Type ty) {
    // Written directly, not through Change: Apply itself calls this method, and Change lays out.
    scaleType_ = ty;
    switch (ty) {
        case Type::MIN:
            return ScaleObj(object(), false);
        case Type::MAX:
        case Type::ByX:
        case Type::ByY:
            return ScaleObj(object(), true);
        case Type::SCREEN_MAX:
            return CoverScreen();
        case Type::TARGET:
            return ScaleObjByTarget(object());
    }
}

std::optional<Vector2> LayOutScale::ContentSize(const Object& obj) const {
    if (IsSprite()) {
        const SpriteRenderer* renderer = GetSpriteRenderer(obj);
        return SizeOf(renderer ? renderer->sprite.texture : nullptr, kPixelsPerUnit);
    }
    // A RawImage wins over an Image; with neither, the rectangle itself counts as the content.
    if (const auto* raw = obj.GetComponent<RawImage>()) return SizeOf(raw->texture);
    if (const auto* image = obj.GetComponent<Image>()) return SizeOf(image->sprite.texture);
    return obj.rect()->size();
}

void LayOutScale::ScaleObj(Object& obj, bool isMaxFit) const {
    const std::optional<Vector2> content = ContentSize(obj);
    if (!content || !parentRect()) return;
    const Vector2 room = parentRect()->size() - offsetMin_ - offsetMax_;
    float scale = 1;
    if (content->x != 0 && content->y != 0) {
        // These two rules ignore isMaxFit. With content 200 by 100 and room 400 by 300, ByX gives
        // 400 / 200 = 2 and ByY gives 300 / 100 = 3. A room of 0 on that axis gives 1 instead of
        // hiding the object.
        if (scaleType_ == Type::ByX || scaleType_ == Type::ByY) {
            const int axis = scaleType_ == Type::ByX ? 0 : 1;
            scale = room[axis] != 0 ? room[axis] / (*content)[axis] : 1;
        } else {
            scale = isMaxFit ? Common::GetMaxFitScale(content->x, content->y, room.x, room.y)
                             : Common::GetBestFitScale(content->x, content->y, room.x, room.y);
        }
        scale *= ratio;
    }
    LOG_DEBUG("LayOutScale scale={} w_parent={} h_parent={} w={} h={}", scale, room.x, room.y, content->x, content->y);
    SetScale(obj, scale);
}

void LayOutScale::ScaleObjByTarget(Object& obj) const {
    if (target) SetScale(obj, target->localScale().x * ratio);
}

void LayOutScale::CoverScreen() {
    LOG_DEBUG("LayOutScale SCREEN_MAX rect={}", ToString(rect().frame()));
    // An empty rectangle would make the division below divide by zero.
    if (rect().frame().empty()) return;
    const Vector2 fit = ScreenFacts::main().sizeCanvas() / rect().size();
    // The larger quotient leaves no strip bare: a 540 by 1280 rectangle on a 1080 by 1920 canvas
    // gives 2 and 1.5, so 2 is used. The ratio field plays no part here.
    SetScale(object(), std::max(fit.x, fit.y));
    object().SetPosition({Screen::main().width() / 2, Screen::main().height() / 2, 0});
}

}  // namespace pintu
