/*
 * Steps through listPic on a clock of its own. InitAction switches off the base's percentage, so
 * UpdateAction measures the time itself and calls OnFinish as soon as the last picture is set.
 */
#include "uikit/action/ActionImage.h"

#include "app/TextureCache.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace pintu {

PINTU_COMPONENT(ActionImage, ActionBase);

void ActionImage::InitAction() {
    isUpdateByPercent = false;
    LOG_DEBUG("ActionImage:InitAction index={}", index);
}

void ActionImage::UpdateAction() {
    const int total = static_cast<int>(listPic.size());
    if (total == 0) return;
    deltaTime_ += Clock::main().deltaTime();
    // Four pictures in a duration of 2 change every 0.5, and the first one waits that long too. At
    // most one picture is taken per frame, and time left over is dropped.
    if (deltaTime_ < duration / static_cast<float>(total)) return;
    deltaTime_ = 0;
    if (index < total) UpdateImage();
    if (++index < total) return;
    // Reset before OnFinish, so that a loop begins with the first picture again.
    index = 0;
    OnFinish();
}

void ActionImage::UpdateImage() {
    const TexturePtr tex = TextureCache::main().Load(listPic[index]);
    if (!tex) LOG_DEBUG("UpdateImage:index={} tex=null", index);
    // Without a texture, an image or raw image keeps its former picture and size, while a sprite
    // renderer is still given the result for the null texture.
    if (auto* renderer = object().GetComponent<SpriteRenderer>()) {
        renderer->sprite = TextureUtil::CreateSpriteFromTex(tex);
    } else if (tex) {
        if (auto* image = object().GetComponent<Image>()) {
            image->sprite = TextureUtil::CreateSpriteFromTex(tex);
        } else if (auto* raw = object().GetComponent<RawImage>()) {
            raw->texture = tex;
        }
        if (object().rect()) rect().SetSize(tex->size());
    }
}

}  // namespace pintu
