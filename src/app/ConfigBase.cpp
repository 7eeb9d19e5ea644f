/*
 * Loads one layer of a table and turns its values into paths. Load must run before keys are looked
 * up; a cloud layer's paths are also checked against the pack's folder.
 */
#include "app/ConfigBase.h"

#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/ResManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pintu {

bool ConfigInternalBase::Load(const std::string& filePath) {
    LOG_DEBUG("ConfigInternalBase Load filePath={}", filePath);
    // On a missing file rootJson stays untouched, so a repeated Load keeps what an earlier one
    // read.
    if (!FileUtil::FileIsExist(filePath)) {
        LOG_DEBUG("ConfigInternalBase Load not exist filePath={}", filePath);
        return false;
    }
    rootJson = FileUtil::ReadJsonAuto(filePath);
    return true;
}

bool ConfigInternalBase::IsHasKey(std::string_view key) const {
    if (!rootJson) LOG_DEBUG("ConfigInternalBase IsHasKey null");
    return rootJson.Has(key);
}

std::string ConfigInternalBase::ResolvePath(const Json& value) const {
    const std::string path = value.String();
    if (Common::isBlankString(path)) return {};
    // Layers outside the pack hand their path on unchecked.
    if (!isCloud) return path;
    // The pack comes from the web: what it names must lie inside it.
    if (const auto inside = files::Inside(ResManager::dirCloudRes(), path)) return inside->string();
    LOG_ERROR("{} names {}, which lies outside the resource pack", fileJson, path);
    return {};
}

}  // namespace pintu
