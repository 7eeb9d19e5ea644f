/*
 * Rasterizes one SVG file, puts the result on the screen's image as a texture and saves that
 * texture, timing the three stages.
 */
#include "tooling/editor/Invoke.h"

#include <chrono>

#include "app/FileUtil.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RawImage.h"
#include "tooling/icons/ImageConvert.h"

namespace pintu {

PINTU_COMPONENT(Invoke, DeveloperScene);

void Invoke::Describe(Fields<Invoke>& fields) {
    fields.Field("SVGFile", &Invoke::SVGFile).Field("image", &Invoke::image);
}

void Invoke::OnStart() {
    // Skips DeveloperScene's own start, which off screen would begin the job even without a path.
    UIView::OnStart();
    if (!SVGFile.empty()) Begin();
}

void Invoke::Run() {
    auto lapStart = std::chrono::steady_clock::now();
    const auto lap = [&lapStart] {
        // The exchange returns the old start and stores the present time, so each call gives the
        // whole milliseconds since the one before.
        const auto start = std::exchange(lapStart, std::chrono::steady_clock::now());
        return (lapStart - start) / std::chrono::milliseconds(1);
    };

    const auto document = FileUtil::ReadStringAuto(SVGFile);
    if (!document) LOG_ERROR("cannot read {}", SVGFile);
    const auto construction = lap();
    auto picture = document ? RasterizeSvg(*document, SVGFile) : std::nullopt;
    if (!picture) return Finish(false, {});
    const auto processing = lap();

    image->texture = Texture::Create(std::move(*picture));
    const std::string path = ImageConvert::GetRootDirSaveIcon(false) + "/svg.png";
    const bool isSaved = TextureUtil::SaveTextureToFile(image->texture, path);
    // The last lap is taken here, so it covers both creating the texture and saving it.
    LOG_DEBUG("Construction: {0} ms, Processing: {1} ms, Rendering: {2} ms", construction, processing, lap());
    Finish(isSaved, "svg filepath=" + path);
}

}  // namespace pintu
