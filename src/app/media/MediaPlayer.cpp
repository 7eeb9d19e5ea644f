/*
 * Forwards each call by name to the host's player while `platform` holds one; callers of `main`
 * share the instance that `RunLocal` gives.
 */
#include "app/media/MediaPlayer.h"

#include "engine/core/RunLocal.h"

namespace pintu {

MediaPlayer& MediaPlayer::main() {
    return RunLocal<MediaPlayer>();
}

void MediaPlayer::Open(const std::string& url) {
    if (platform) platform->Call("Open", url);
}

void MediaPlayer::Close() {
    if (platform) platform->Call("Close");
}

void MediaPlayer::Play() {
    if (platform) platform->Call("Play");
}

void MediaPlayer::Pause() {
    if (platform) platform->Call("Pause");
}

}  // namespace pintu
