/*
 * Measures an object, places a temporary camera before it, and moves its parts to a layer of their
 * own for a single render. The layers are put back and the camera is removed before the picture is
 * saved and returned, so the scene is left as it was found.
 */
#include "app/media/PhotoTool.h"

#include <algorithm>
#include <optional>

#include "app/AppFolders.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace pintu {
namespace {

constexpr char kLayer[] = "PhotoLayer";
constexpr int kPhotoSide = 500;
constexpr char kSaveName[] = "/Screenshot.png";

// Joins the boxes of the drawables. Boxes of width 2 centred at 0 and 4 span -1 to 5, which gives
// centre 2 and width 6. An object that draws nothing gets a unit box at its position.
Bounds BoundsOf(Object& obj) {
    std::optional<Vector3> min, max;
    for (const WorldDrawable* drawable : obj.GetComponentsInChildren<WorldDrawable>()) {
        const Bounds bounds = drawable->bounds();
        min = glm::min(min.value_or(bounds.center), bounds.center - bounds.size / 2.f);
        max = glm::max(max.value_or(bounds.center), bounds.center + bounds.size / 2.f);
    }
    return min ? Bounds{(*min + *max) / 2.f, *max - *min} : Bounds{obj.position(), Vector3(1)};
}

}  // namespace

TexturePtr PhotoTool::TakePhotoTexture2D(Object* obj) {
    if (!obj) return nullptr;
    const Bounds bounds = BoundsOf(*obj);
    LOG_DEBUG("center>{}", ToString(bounds.center));
    LOG_DEBUG("size>{}", ToString(bounds.size));

    Object& holder = Object::Create("CameraPhoto");
    holder.SetPosition(bounds.center - Vector3(0, 0, bounds.size.z + 10));
    Camera& camera = holder.AddComponent<Camera>();
    camera.onlyLayer = kLayer;
    // Half the view's height: the view is twice the object's larger side.
    camera.orthographicSize = std::max(bounds.size.x, bounds.size.y);

    std::vector<std::pair<Object*, std::string>> layers;
    // `std::exchange` sets the photo layer and returns the old one, so parts that were on
    // different layers each get their own back.
    obj->Walk([&](Object& part) { layers.emplace_back(&part, std::exchange(part.layer, kLayer)); });
    const TexturePtr photo = Texture::CreateTarget(kPhotoSide, kPhotoSide, PixelFormat::RGB24);
    Renderer::main().RenderCamera(camera, photo);
    for (auto& [part, layer] : layers) part->layer = std::move(layer);
    holder.Destroy();

    const std::string savePath = AppFolders::main().data.string() + kSaveName;
    // A failed save only leaves out the log line; the photo is returned all the same.
    if (TextureUtil::SaveTextureToFile(photo, savePath)) LOG_DEBUG("截屏了一张照片: {}", savePath);
    return photo;
}

}  // namespace pintu
