/*
 * Plays the given audio file once through the scene's "AudioPlayer" object, adding an AudioSource
 * to it if needed; without that object or a clip, nothing sounds.
 */
#include "app/util/AudioUtil.h"

#include "app/AudioCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace pintu {

void AudioUtil::PlayFileResource(const std::string& file) {
    LOG_DEBUG("PlayFileResource:{}", file);
    Object* player = Scene::main().Find("AudioPlayer");
    if (!player) return;
    LOG_DEBUG("PlayFileResource:audioPlayer");
    if (const AudioClipPtr clip = AudioCache::main().Load(file)) {
        player->GetOrAddComponent<AudioSource>().PlayOneShot(clip);
    }
}

}  // namespace pintu
