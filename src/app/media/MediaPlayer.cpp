#include "app/media/MediaPlayer.h"

#include "engine/core/RunLocal.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

constexpr HostClass kHost("com.talvex.common.MediaPlayer");

}  // namespace

MediaPlayer& MediaPlayer::main() {
    return RunLocal<MediaPlayer>();
}

void MediaPlayer::Open(const std::string& url) {
    kHost.Call("Open", url);
}

void MediaPlayer::Close() {
    kHost.Call("Close");
}

void MediaPlayer::Play() {
    kHost.Call("Play");
}

void MediaPlayer::Pause() {
    kHost.Call("Pause");
}

}  // namespace pintu
