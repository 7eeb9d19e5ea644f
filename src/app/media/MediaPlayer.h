#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace pintu {

/// The host's player for sound at an address.
class MediaPlayer {
public:
    static constexpr const char* EVENT_COMPLETE = "media_complete";

    static MediaPlayer& main();

    void Open(const std::string& url);
    void Close();
    void Play();
    void Pause();
    void OnMediaPlayerEvent(const std::string& status) const { callbackMediaPlayerEvent(status); }

    Callback<const std::string&> callbackMediaPlayerEvent;
};

}  // namespace pintu
