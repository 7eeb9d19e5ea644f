#include "tooling/editor/AutoGuankaJson.h"

#include <nlohmann/json.hpp>

#include "app/AppFolders.h"
#include "app/PackFolders.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"
#include "games/LevelManager.h"
#include "tooling/icons/PictureFiles.h"

namespace pintu {
namespace {

files::Path GameRes() {
    return AppFolders::main().packaged() / PackFolders::rootPathGameRes();
}

bool WriteLevelList(const std::string& placeId, const std::vector<std::string>& levelIds) {
    nlohmann::ordered_json list{{"type", placeId}, {"items", nlohmann::ordered_json::array()}};
    std::string names = "KEY,CN,EN\n";
    for (const std::string& id : levelIds) {
        list["items"].push_back({{"id", id}});
        names += id + ",,\n";
    }
    const files::Path folder = GameRes() / "guanka_new";
    return files::WriteAtomically(folder / ("item_" + placeId + ".json"),
                                  list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) &&
           files::WriteAtomically(folder / (placeId + ".csv"), names);
}

}  // namespace

PINTU_COMPONENT(AutoGuankaJson, DeveloperScene);

void AutoGuankaJson::Describe(Fields<AutoGuankaJson>& fields) {
    fields.Handler("OnClickBtnGuanka", &AutoGuankaJson::OnClickBtnGuanka);
}

void AutoGuankaJson::Run() {
    StartRoutine(*this, WriteAllPlaces());
}

Task<> AutoGuankaJson::WriteAllPlaces() {
    const ItemList places = LevelManager::main().ParsePlaceList();
    bool isDone = !places.empty();
    for (const auto& place : places) {
        if (!files::Inside(GameRes() / "image", place->id) || !files::IsFolder(GameRes() / "image" / place->id)) {
            LOG_ERROR("the place {} has no picture folder in {}", place->id, (GameRes() / "image").string());
            isDone = false;
            break;
        }
        isDone &= co_await CreateGuankaJsonFile(place->id);
    }
    Finish(isDone, "The level lists are in " + (GameRes() / "guanka_new").string());
}

Task<bool> AutoGuankaJson::CreateGuankaJsonFile(std::string placeId) {
    const auto pictures = ListPictureFiles(GameRes() / "image" / placeId);
    std::vector<std::string> levelIds;
    for (const files::Path picture : pictures) {
        ShowProgress(placeId + ": " + picture.filename().string());
        co_await NextFrame();
        if (ConvertImage(picture, GameRes() / "image_thumb" / placeId / picture.filename()))
            levelIds.push_back(picture.stem());
    }
    const bool isWritten = WriteLevelList(placeId, levelIds);
    LOG_DEBUG("CreateGuankaJsonFile Finished");
    co_return isWritten&& levelIds.size() == pictures.size();
}

bool AutoGuankaJson::ConvertImage(const std::string& path, const std::string& thumbnailPath) const {
    const TexturePtr picture = LoadPictureFile(path);
    if (!picture) return false;
    const TexturePtr fitted = FitInto(picture, {1024, 1024});
    LOG_DEBUG("autoguankajson scale={} tex.width={}", fitted->size().x / picture->size().x, picture->width());
    // A JPEG loses a little each time it is written, so one that already fits is left alone.
    if (fitted->size() != picture->size() && !TextureUtil::SaveTextureToFile(fitted, path)) return false;
    return TextureUtil::SaveTextureToFile(FitInto(fitted, {256, 256}), thumbnailPath);
}

}  // namespace pintu
