#include "tooling/editor/MergeTextureScene.h"

#include <chrono>

#include "app/AppFolders.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"
#include "games/GameLevelParse.h"
#include "games/LevelManager.h"
#include "games/pintu/PintuUtil.h"
#include "games/pintu/UIGamePintu.h"
#include "tooling/icons/PictureFiles.h"

namespace pintu {

PINTU_COMPONENT(MergeTextureScene, DeveloperScene);

void MergeTextureScene::Describe(Fields<MergeTextureScene>& fields) {
    fields.Handler("OnClickBtnMerge", &MergeTextureScene::OnClickBtnMerge);
}

void MergeTextureScene::Run() {
    StartRoutine(*this, DoMerge());
}

Task<> MergeTextureScene::DoMerge() {
    LevelManager& levels = LevelManager::main();
    bool isDone = levels.placeTotal() > 0;
    for (int indexPlace = 0; indexPlace < levels.placeTotal(); ++indexPlace) {
        levels.placeLevel = indexPlace;
        levels.ParseGuanka();
        const ItemList list = GameLevelParse::main().listGuanka();
        for (size_t indexMerge = 0; indexMerge < list.size(); ++indexMerge) {
            ShowProgress(fmt::format("place= {} ,indexMerge= {}", indexPlace, indexMerge));
            const auto began = std::chrono::steady_clock::now();
            isDone &= MergeItem(list[indexMerge]->pic);
            LOG_DEBUG("place= {} ,indexMerge= {} tickmerge = {} ms", indexPlace, indexMerge,
                      (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));
            co_await Seconds(0.5);
        }
    }
    Finish(isDone, "All  Image Merge has finished!");
}

bool MergeTextureScene::MergeItem(const std::string& pic) {
    const std::string path = AppFolders::main().packaged() / pic;
    const TexturePtr picture = LoadPictureFile(path);
    if (!picture) return false;
    if (picture->format() == PixelFormat::RGB24) {
        LOG_DEBUG("MergeItem:24bit pic no need to merge :{}", path);
        return true;
    }
    const TexturePtr background = UIGamePintu::texBgGamePic();
    if (!background) {
        LOG_ERROR("bg_game_pic.png is missing, so {} cannot be merged", path);
        return false;
    }
    // Saved without alpha, which is how the game, and the next run of this, tell that it needs no merge.
    const TexturePtr merged = PintuUtil::MergeTextureGPU(background, picture);
    return TextureUtil::SaveTextureToFile(TextureUtil::RenderTexture2Texture2D(merged, PixelFormat::RGB24), path);
}

}  // namespace pintu
