#pragma once

#include <deque>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/core/Callback.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Texture.h"
#include "engine/time/Dispatcher.h"

namespace pintu {

/// Decodes pictures beside the frame loop, one at a time, so that neither decoding nor a burst of new textures holds
/// up a frame. A picture whose receiver is gone by its turn, or whose
/// decode was stopped, is skipped.
class PictureDecoder : public Tracked {
public:
    struct Job {
        Bytes data;
        /// Names the picture in an error.
        std::string source;
        int largestSide = Bitmap::kLargestSide;
        /// Runs in a later frame; given none when the data is no picture.
        Callback<TexturePtr> onDecoded;
        /// When set, runs in place of `onDecoded` for a picture that gives none, with why.
        Callback<PictureRefusal> onRefused;
        /// When set, runs beside the frame loop too, on the picture before it becomes a texture.
        std::function<void(Bitmap&)> prepare;
        /// When set, the picture is this file, read beside the frame loop too, in place of `data`, a block at a time.
        std::string file;
        /// Once asked, the decode of `file` ends between its rows, and a job still waiting is skipped.
        std::stop_token stop;
    };

    static PictureDecoder& main() { return RunLocal<PictureDecoder>(); }
    void Decode(Job job);

private:
    /// On the worker.
    static std::optional<Bitmap> Read(Job& job, PictureRefusal& refusal);
    void StartNext();

    Dispatcher& dispatcher_ = Dispatcher::main();  // Asked for first, so it outlives the worker.
    std::deque<Job> waiting_;
    std::jthread worker_;
};

}  // namespace pintu
