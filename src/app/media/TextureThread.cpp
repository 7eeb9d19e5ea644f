/*
 * Decodes each picture in an async task of its own and hands the pixels to the caller's action
 * there.
 */
#include "app/media/TextureThread.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Bitmap.h"
#include "engine/time/Dispatcher.h"

namespace pintu {

TextureThread& TextureThread::main() {
    return RunLocal<TextureThread>();
}

void TextureThread::LoadTexThread(Bytes data, Action action) {
    // Ready futures alone are dropped, because destroying one from std::async waits for its task.
    std::erase_if(jobs_,
                  [](const auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    auto decode = [data = std::move(data), action = std::move(action), busy = Dispatcher::main().MarkBusy()]() mutable {
        // Held by a local of the task, so the busy mark lasts until the action has returned.
        const Dispatcher::Busy untilDone = std::move(busy);
        const auto decoded = DecodePicture(data, "picture data");
        const Bitmap rgb = decoded ? decoded->Converted(PixelFormat::RGB24) : Bitmap();
        action(Bytes(rgb.pixels.begin(), rgb.pixels.end()), rgb.width, rgb.height);
    };
    jobs_.push_back(std::async(std::launch::async, std::move(decode)));
}

}  // namespace pintu
