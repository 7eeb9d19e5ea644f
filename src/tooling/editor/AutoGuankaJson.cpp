#include "tooling/editor/AutoGuankaJson.h"

#include <nlohmann/json.hpp>

#include <map>

#include "app/AppFolders.h"
#include "app/PackFolders.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"
#include "games/LevelManager.h"
#include "tooling/icons/PictureFiles.h"

namespace pintu {
namespace {

files::Path GameRes() {
    return AppFolders::main().packaged() / PackFolders::rootPathGameRes();
}

/// The name under which the game finds a level's picture: the extension ".jpg" or ".png", in lower case. None for a
/// file that is not named as a picture.
std::optional<std::string> GameFileName(const files::Path& file) {
    std::string extension = ToLower(file.extension().string());
    if (extension == ".jpeg") extension = ".jpg";
    if (extension != ".jpg" && extension != ".png") return std::nullopt;
    return file.stem().string() + extension;
}

/// Among pictures of one name, the one that the game would show: a ".png" before a ".jpg", as the game looks for them,
/// and one named as the game looks for it before one that would have to be renamed.
int Preference(const files::Path& file, const std::string& gameName) {
    return (file.filename() == gameName ? 0 : 2) + (gameName.ends_with(".png") ? 0 : 1);
}

/// The pictures of a place's folder that become its levels, each with the name that the game finds it by, in the
/// order of their names. Every other entry is named, with the reason.
std::vector<std::pair<files::Path, std::string>> LevelPictures(const files::Path& folder) {
    std::vector<std::pair<files::Path, std::string>> candidates;
    std::map<std::string, std::pair<int, files::Path>> chosen;
    for (const files::Path& entry : files::List(folder)) {
        const std::optional<std::string> gameName = GameFileName(entry);
        if (files::IsFolder(entry)) {
            LOG_WARNING("skipping {}: it is a folder, and only the pictures right in {} become levels",
                        entry.filename().string(), folder.string());
        } else if (!gameName) {
            LOG_WARNING("skipping {}: its name ends in none of .jpg, .jpeg and .png", entry.filename().string());
        } else {
            candidates.emplace_back(entry, *gameName);
            const int preference = Preference(entry, *gameName);
            const auto [best, isFirst] = chosen.try_emplace(entry.stem(), preference, entry);
            if (!isFirst && preference < best->second.first) best->second = {preference, entry};
        }
    }
    std::erase_if(candidates, [&chosen](const auto& candidate) {
        const files::Path& level = chosen.at(candidate.first.stem()).second;
        if (level == candidate.first) return false;
        LOG_WARNING("skipping {}: the level {} has the picture {}", candidate.first.filename().string(),
                    level.stem().string(), level.filename().string());
        return true;
    });
    return candidates;
}

/// Gives the picture the name that the game finds it by; when rewritten, it has that name already, beside the old one.
bool TakeGameName(const files::Path& path, const files::Path& gamePath, bool isRewritten) {
    std::error_code error;
    if (isRewritten) {
        std::filesystem::remove(path, error);
    } else {
        std::filesystem::rename(path, gamePath, error);
    }
    if (error) {
        LOG_ERROR("{} cannot be renamed to {}: {}", path.string(), gamePath.filename().string(), error.message());
        return false;
    }
    LOG_INFO("{} is now {}, the name that the game looks for", path.filename().string(), gamePath.filename().string());
    return true;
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
    const auto pictures = LevelPictures(GameRes() / "image" / placeId);
    std::vector<std::string> levelIds;
    for (const auto& [picture, gameName] : pictures) {
        ShowProgress(placeId + ": " + picture.filename().string());
        co_await NextFrame();
        if (ConvertImage(picture, picture.parent_path() / gameName, GameRes() / "image_thumb" / placeId / gameName)) {
            levelIds.push_back(picture.stem());
        }
    }
    const bool isWritten = WriteLevelList(placeId, levelIds);
    LOG_DEBUG("CreateGuankaJsonFile Finished");
    co_return isWritten&& levelIds.size() == pictures.size();
}

bool AutoGuankaJson::ConvertImage(const files::Path& path, const files::Path& gamePath,
                                  const files::Path& thumbnailPath) const {
    const TexturePtr picture = LoadPictureFile(path);
    if (!picture) return false;
    const TexturePtr fitted = FitInto(picture, {1024, 1024});
    LOG_DEBUG("autoguankajson scale={} tex.width={}", fitted->size().x / picture->size().x, picture->width());
    // A JPEG loses a little each time it is written, so one that already fits is left alone, or only renamed.
    const bool isRewritten = fitted->size() != picture->size();
    if (isRewritten && !TextureUtil::SaveTextureToFile(fitted, gamePath)) return false;
    if (gamePath != path && !TakeGameName(path, gamePath, isRewritten)) return false;
    return TextureUtil::SaveTextureToFile(FitInto(fitted, {256, 256}), thumbnailPath);
}

}  // namespace pintu
