/*
 * Cuts the extension off before the lookup, so that one sound has one entry however it is named.
 */
#include "app/AudioCache.h"

#include "app/FileUtil.h"
#include "engine/core/RunLocal.h"

namespace pintu {

AudioCache& AudioCache::main() {
    return RunLocal<AudioCache>();
}

AudioClipPtr AudioCache::Load(const std::string& path) {
    const std::string key = FileUtil::GetFileBeforeExtWithOutDot(path);
    // "App/Audio/Bg.mp3" and "App/Audio/Bg" both end up under "App/Audio/Bg".
    return FindOrLoad(key, [&] { return LoadAudioClip(key); });
}

}  // namespace pintu
