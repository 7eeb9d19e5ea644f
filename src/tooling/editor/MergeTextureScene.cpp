/*
 * Goes through the level pictures of every place and overwrites those that may have alpha with
 * their merge onto the background. Run starts DoMerge as a routine, which selects a place in the
 * shared LevelManager, has its levels parsed and passes each picture's path to MergeItem. The
 * outcomes are gathered into the totals that are logged at the end and into the success that
 * Finish reports.
 */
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
    // Without places there was nothing to merge, and the run counts as failed.
    bool isDone = levels.placeTotal() > 0;
    std::vector<std::string> replaced;
    int kept = 0;
    for (int indexPlace = 0; indexPlace < levels.placeTotal(); ++indexPlace) {
        levels.placeLevel = indexPlace;
        // Parsing takes no argument, so the place must be set before it and the list fetched after
        // it.
        levels.ParseGuanka();
        const ItemList list = GameLevelParse::main().listGuanka();
        for (size_t indexMerge = 0; indexMerge < list.size(); ++indexMerge) {
            ShowTitle(fmt::format("place= {} ,indexMerge= {}", indexPlace, indexMerge));
            const auto began = std::chrono::steady_clock::now();
            const std::string path = AppFolders::main().packaged() / list[indexMerge]->pic;
            const Outcome outcome = MergeItem(path);
            // One failure fails the whole run, but the loop still goes on to the other pictures.
            isDone &= outcome != Outcome::Failed;
            kept += outcome == Outcome::Kept;
            if (outcome == Outcome::Replaced) replaced.push_back(path);
            LOG_DEBUG("place= {} ,indexMerge= {} tickmerge = {} ms", indexPlace, indexMerge,
                      (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));
            // Suspends the routine so that frames can pass and the title be seen. It comes after
            // the log line, which keeps the pause out of the measured time.
            co_await Seconds(0.5);
        }
    }
    // The one account of what changed on disk: each picture that was replaced, and how many needed nothing.
    for (const std::string& path : replaced) LOG_INFO("replaced {} by its merge onto the game's background", path);
    LOG_INFO("level pictures replaced: {}; kept as they are, having no alpha: {}", replaced.size(), kept);
    Finish(isDone, "All  Image Merge has finished!");
}

MergeTextureScene::Outcome MergeTextureScene::MergeItem(const std::string& path) {
    const TexturePtr picture = LoadPictureFile(path);
    if (!picture) return Outcome::Failed;
    // RGB24 is the one format that is kept; a picture loaded in another format is merged, even if
    // it is opaque.
    if (picture->format() == PixelFormat::RGB24) {
        LOG_DEBUG("MergeItem:24bit pic no need to merge :{}", path);
        return Outcome::Kept;
    }
    const TexturePtr background = UIGamePintu::texBgGamePic();
    if (!background) {
        LOG_ERROR("bg_game_pic.png is missing, so {} cannot be merged", path);
        return Outcome::Failed;
    }
    // Saved without alpha, which is how the game, and the next run of this, tell that it needs no merge.
    const TexturePtr merged = PintuUtil::MergeTextureGPU(background, picture);
    // The path is both source and target, so the unmerged picture is replaced on disk.
    const bool isSaved =
        TextureUtil::SaveTextureToFile(TextureUtil::RenderTexture2Texture2D(merged, PixelFormat::RGB24), path);
    return isSaved ? Outcome::Replaced : Outcome::Failed;
}

}  // namespace pintu
