/*
 * Looks a sound's key up in the app's table, then the shared one, then the resource pack's; the
 * first path found wins.
 */
#include "app/ConfigAudio.h"

#include "app/Common.h"
#include "app/PackFolders.h"
#include "engine/core/Log.h"

namespace pintu {

ConfigAudio::ConfigAudio() {
    AddLayer("ConfigData/Audio/ConfigAudioApp.json");
    AddLayer("ConfigData/Audio/ConfigAudioAppCommon.json");
    // The cloud mark makes ResolvePath take this table's values as relative to the pack's folder.
    AddLayer(PackFolders::rootPath() + "/AudioCloudRes.json").isCloud = true;
    Load();
}

std::string ConfigAudio::GetAudio(std::string_view key) const {
    if (Common::isBlankString(key)) return {};
    for (const auto& layer : listItem) {
        if (!layer.rootJson) LOG_DEBUG("Not Find Audio rootJson is null key={}", key);
        // A blank or refused path counts as not found, and the search goes on.
        if (std::string path = layer.ResolvePath(layer.rootJson[key]); !path.empty()) return path;
    }
    return {};
}

}  // namespace pintu
