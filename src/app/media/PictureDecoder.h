#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Texture.h"
#include "engine/time/Worker.h"

namespace pintu {

/// Decodes pictures beside the frame loop, in turn with the rest of the work there, so that neither decoding nor a
/// burst of new textures holds up a frame. A picture whose receiver is gone, or whose decode was stopped, is given up,
/// and the next begins at once, even when the one given up is still blocked reading its file.
class PictureDecoder : public Tracked {
public:
    struct Job {
        Bytes data;
        /// Names the picture in an error.
        std::string source;
        int largestSide = Bitmap::kLargestSide;
        /// Runs in a later frame; given none when the data is no picture, or the decode failed in any way.
        Callback<TexturePtr> onDecoded;
        /// When set, runs in place of `onDecoded` for a picture that gives none, with why.
        Callback<PictureRefusal> onRefused;
        /// When set, runs beside the frame loop too, on the picture before it becomes a texture.
        std::function<void(Bitmap&)> prepare;
        /// When set, the picture is this file, read beside the frame loop too, in place of `data`, a block at a time.
        /// Anything but a plain file, such as a folder, a device or a pipe, is refused before it is read.
        std::string file;
        /// Once asked, the decode of `file` ends between its rows, and a job still waiting is skipped.
        std::stop_token stop;
    };

    static PictureDecoder& main() { return RunLocal<PictureDecoder>(); }
    void Decode(Job job);

private:
    /// On the worker.
    static std::optional<Bitmap> Read(Job& job, const std::stop_token& stop, PictureRefusal& refusal);

    Worker& worker_ = Worker::main();  // Asked for first, so it outlives the decoder.
};

}  // namespace pintu
