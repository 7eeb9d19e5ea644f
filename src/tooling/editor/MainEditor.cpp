#include "tooling/editor/MainEditor.h"

#include "app/ImageRes.h"
#include "app/ResManager.h"
#include "tooling/index/MakeResConfig.h"

namespace pintu {

MainEditor& MainEditor::main() {
    return RunLocal<MainEditor>();
}

bool MainEditor::Init() {
    if (std::exchange(isInited_, true)) return true;
    // Not the run's own table, which must be read after the rewrite to know the new pictures.
    const ImageRes before;
    const auto borderOfKey = [&before](const std::string& key) { return before.GetImageBoardString(key); };
    return MakeResConfig(ResManager::dirResource(), ResManager::dirCloudRes(), borderOfKey).MakeConfigPrefabAndImage();
}

}  // namespace pintu
