/*
 * Scans the resource folders and writes JSON tables that lead from a file's stem to its path and,
 * for pictures, its border. The prefab and image operations name the folders and index files; the
 * two scans fill a table through ForEachFile and save it through WriteIfChanged. Stems can repeat
 * between subfolders, and the file visited last takes the key, so the order of the walk decides
 * the result.
 */
#include "tooling/index/MakeResConfig.h"

#include <nlohmann/json.hpp>

#include "app/ImageRes.h"
#include "engine/core/Log.h"

namespace pintu {
namespace {

using files::Path;

// For nlohmann's dump, 0 still puts each entry on a line of its own, only without leading spaces;
// a negative indent would give a single line.
constexpr int kPrefabIndent = 0;
constexpr int kImageIndent = 4;

/// Depth first and sorted by name, so that the same file wins a contested key on every machine.
void ForEachFile(const Path& folder, std::string_view extension, const std::function<void(const Path&)>& visit) {
    for (const Path& entry : files::List(folder)) {
        if (files::IsFolder(entry)) {
            // A link may lead back to a folder above it.
            std::error_code error;
            if (!std::filesystem::is_symlink(entry, error)) ForEachFile(entry, extension, visit);
        } else if (entry.extension() == extension) {
            visit(entry);
        }
    }
}

bool WriteIfChanged(const Path& file, const nlohmann::json& table, int indent) {
    std::string text;
    try {
        // The library checks strings for UTF-8 when it dumps them, not when they are stored, so a
        // bad file name first shows up here.
        text = table.dump(indent);
    } catch (const nlohmann::json::type_error&) {
        LOG_ERROR("Cannot write {}: the name of a scanned file is not UTF-8", file.string());
        return false;
    }
    // An index that already holds this text is not written again, and that counts as success.
    return files::Read(file) == text || files::WriteAtomically(file, text);
}

}  // namespace

MakeResConfig::MakeResConfig(Path dirResource, std::optional<Path> dirCloudRes, BorderOfKey borderOfKey)
    : dirResource_(std::move(dirResource)),
      dirCloudRes_(std::move(dirCloudRes)),
      borderOfKey_(std::move(borderOfKey)) {}

bool MakeResConfig::MakeConfigPrefabAndImage() const {
    LOG_DEBUG("MakeConfigPrefabAndImage start");
    bool written = MakeConfigPrefab();
    // Not joined by a short-circuiting "and", so the picture indexes are made even if a prefab
    // index failed.
    written &= MakeConfigImage();
    LOG_DEBUG("MakeConfigPrefabAndImage end");
    return written;
}

bool MakeResConfig::MakeConfigPrefab() const {
    const Path& root = dirResource_;
    bool written = ScanPrefabFile(root / "App/Prefab", root / "ConfigData/Prefab/ConfigPrefabApp.json");
    written &= ScanPrefabFile(root / "AppCommon/Prefab", root / "ConfigData/Prefab/ConfigPrefabAppCommon.json");
    written &= ScanPrefabFile(root / "Prefab", root / "Prefab/ConfigPrefab.json");
    LOG_DEBUG("MakeConfigPrefab end");
    return written;
}

bool MakeResConfig::MakeConfigImage() const {
    const Path& root = dirResource_;
    bool written = ScanImageFile(root / "App/UI", root / "ConfigData/Image/ImageResApp.json", false);
    written &= ScanImageFile(root / "AppCommon/UI", root / "ConfigData/Image/ImageResAppCommon.json", false);
    written &= ScanImageFile(root / "UI", root / "UI/ImageResDefault.json", false);
    if (dirCloudRes_) {
        // The index lies in the folder that is scanned, but the scan picks up only pictures, so it
        // does not list itself.
        const Path filepathJson = *dirCloudRes_ / "ImageResCloudRes.json";
        LOG_DEBUG("ImageResCloudRes filepathJson={}", filepathJson.string());
        written &= ScanImageFile(*dirCloudRes_, filepathJson, true);
    }
    LOG_DEBUG("MakeConfigImage end");
    return written;
}

bool MakeResConfig::ScanPrefabFile(const Path& dir, const Path& jsonfile) const {
    auto table = nlohmann::json::object();
    ForEachFile(dir, ".prefab", [&](const Path& file) {
        // Assignment overwrites: with A/x.prefab and B/x.prefab under App/Prefab, x ends as
        // "App/Prefab/B/x.prefab".
        table[file.stem().string()] = file.lexically_relative(dirResource_).generic_string();
    });
    return WriteIfChanged(jsonfile, table, kPrefabIndent);
}

bool MakeResConfig::ScanImageFile(const Path& dir, const Path& filepathJson, bool isCloudRes) const {
    // Leaves before the write, so an index from an earlier run stays as it was.
    if (!files::IsFolder(dir)) return true;
    auto table = nlohmann::json::object();
    // The jpg files come second and so win a shared stem: a.png and a.jpg leave one key, a, with
    // the path of a.jpg.
    for (const char* extension : {".png", ".jpg"}) {
        ForEachFile(dir, extension, [&](const Path& file) {
            const std::string key = file.stem().string();
            table[key][ImageResInternal::KEY_PATH] =
                file.lexically_relative(isCloudRes ? dir : dirResource_).generic_string();
            // The border depends on the key alone, so a jpg that takes over a png's key has the
            // same one. A blank border adds no field.
            if (const std::string border = borderOfKey_(key); !Trim(border).empty())
                table[key][ImageResInternal::KEY_BOARD] = border;
        });
    }
    return WriteIfChanged(filepathJson, table, kImageIndent);
}

}  // namespace pintu
