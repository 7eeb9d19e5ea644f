/*
 * Looks up pictures by key in a stack of JSON index tables. The constructor adds the tables and
 * loads them; the lookups then walk listItem from the front and take the first usable answer. The
 * order of the AddLayer calls is therefore the order of precedence.
 */
#include "app/ImageRes.h"

#include <algorithm>

#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/PackFolders.h"
#include "engine/core/Log.h"

namespace pintu {

namespace {

// Callers do not test for the key first; they rely on an absent entry giving an empty value.
Json BoardOf(const ImageResInternal& layer, std::string_view key) {
    return layer.rootJson[key][ImageResInternal::KEY_BOARD];
}

/// Zero unless the text has four parts.
Vector4 ParseBoard(std::string_view text) {
    const auto parts = Split(text, ',');
    // "12,8,12,8" gives those four numbers, "12,8" gives zero, and parts after the fourth are
    // ignored.
    Vector4 border(0);
    if (parts.size() < 4) return border;
    for (int side = 0; side < 4; ++side) border[side] = static_cast<float>(Common::String2Int(parts[side]));
    return border;
}

}  // namespace

std::string ImageResInternal::FindKeyByPath(std::string_view text) const {
    for (const auto& [key, entry] : rootJson.members()) {
        if (entry[KEY_BOARD].AsString() == text) return key;
    }
    return {};
}

ImageRes::ImageRes() {
    // GetImageBoard relies on these two tables being entries 0 and 1 of listItem.
    AddLayer("ConfigData/Image/ImageResApp.json");
    AddLayer("ConfigData/Image/ImageResAppCommon.json");
    AddLayer("ConfigDataCommon/Image/ImageRes.json");
    AddLayer("UI/ImageResDefault.json");
    const std::string packIndex = PackFolders::rootPath() + "/ImageResCloudRes.json";
    if (FileUtil::FileIsExist(packIndex)) AddLayer(packIndex).isCloud = true;
    Load();
}

std::string ImageRes::GetImage(std::string_view key) const {
    if (Common::isBlankString(key)) return {};
    for (const auto& layer : listItem) {
        if (!layer.IsHasKey(key)) LOG_DEBUG("GetImage _NO_KEY_ ={}", key);
        // A layer that lacks the key, or resolves to an empty path, hands over to the next one.
        if (std::string path = layer.ResolvePath(layer.rootJson[key][layer.KEY_PATH]); !path.empty()) return path;
    }
    return {};
}

bool ImageRes::IsContainsKey(std::string_view key) const {
    return !Common::isBlankString(key) &&
           std::ranges::any_of(listItem, [key](const auto& layer) { return layer.IsHasKey(key); });
}

bool ImageRes::IsHasBoard(std::string_view key) const {
    // The text is not parsed, so a border that ParseBoard turns into zero is not told apart here.
    return !Common::isBlankString(key) &&
           std::ranges::any_of(listItem, [key](const auto& layer) { return bool(BoardOf(layer, key)); });
}

Vector4 ImageRes::GetImageBoard(std::string_view key) const {
    // An edition's own picture does not take the border of the shared picture that it replaces.
    const ImageResInternal& app = listItem[0];
    // With the key in table 0, table 1 is passed over even if table 0 gives no border; the later
    // tables are still asked.
    const ImageResInternal* replaced = app.IsHasKey(key) ? &listItem[1] : nullptr;
    for (const auto& layer : listItem) {
        if (&layer == replaced) continue;
        // A zero border counts as none given, so "0,0,0,0" does not stop the search.
        if (const Vector4 border = ParseBoard(BoardOf(layer, key).String()); border != Vector4(0)) return border;
    }
    return Vector4(0);
}

std::string ImageRes::GetImageBoardString(std::string_view key) const {
    for (const auto& layer : listItem) {
        // This returns the text as written, and does not pass over table 1 as GetImageBoard does.
        if (std::string text = BoardOf(layer, key).String(); !Common::isBlankString(text)) return text;
    }
    return {};
}

}  // namespace pintu
