/*
 * Converts the one stored pixel height anew on each call, so a turned screen or a resized canvas
 * needs no update here.
 */
#include "app/BannerHeights.h"

#include "app/Common.h"
#include "app/Device.h"
#include "app/ScreenFacts.h"

namespace pintu {

float BannerHeights::heightAdScreen() const {
    return heightAdPixels + static_cast<float>(Device::main().heightSystemHomeBar());
}

float BannerHeights::heightAdWorld() const {
    const Camera* camera = ScreenFacts::main().mainCamera;
    // The remembered camera comes first; the lookup serves only when there is none.
    if (!camera) camera = Common::GetMainCamera();
    return camera ? Common::ScreenToWorldHeight(*camera, heightAdPixels) : 0;
}

float BannerHeights::heightAdCanvas() const {
    const Vector2 canvas = ScreenFacts::main().sizeCanvas();
    return canvas.y > 0 ? Common::ScreenToCanvasHeigt(canvas, heightAdPixels) : 0;
}

}  // namespace pintu
