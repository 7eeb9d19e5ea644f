#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Texture.h"

namespace pintu {

/// Fetches the picture for one place on the screen. Only the latest request is ever answered, so a reused cell never
/// gets the picture of the item it showed before.
class RemotePicture {
public:
    /// Drops the earlier request. `onLoaded` runs in a later frame, given none when the picture could not be had; a
    /// larger picture is scaled down to `largestSide` pixels.
    void Load(const std::string& url, Callback<TexturePtr> onLoaded, int largestSide = Bitmap::kLargestSide);
    void Cancel();

    /// The address of the latest request; empty after Cancel.
    const std::string& url() const { return url_; }
    /// Whether that request needed no network.
    bool isReadFromCatch() const { return isReadFromCatch_; }

private:
    std::unique_ptr<Tracked> request_;
    std::string url_;
    bool isReadFromCatch_ = false;
};

}  // namespace pintu
