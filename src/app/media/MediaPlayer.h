#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "host/HostKit.h"

namespace pintu {

/// The host's player for sound at an address. A platform that has no player is given none, and the calls then do
/// nothing.
class MediaPlayer {
public:
    static constexpr const char* EVENT_COMPLETE = "media_complete";

    static MediaPlayer& main();

    /// Replaces the player that the calls go to.
    void Init(std::optional<HostClass> player) { platform = player; }
    void Open(const std::string& url);
    void Close();
    void Play();
    void Pause();
    void OnMediaPlayerEvent(const std::string& status) const { callbackMediaPlayerEvent(status); }

    Callback<const std::string&> callbackMediaPlayerEvent;
    std::optional<HostClass> platform{HostClass("com.talvex.common.MediaPlayer")};
};

}  // namespace pintu
