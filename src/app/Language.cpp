/*
 * Answers text lookups from several language tables laid over one another. The constructor stacks
 * the tables, loads them and sets Chinese; SetLanguage later switches all layers together. For
 * each key the first layer that contains it decides.
 */
#include "app/Language.h"

#include <algorithm>

#include "app/AppString.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/FileUtil.h"
#include "app/PackFolders.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"

namespace pintu {

Language::Language() {
    const std::string table = "/language/language.csv";
    const std::string gameRes = PackFolders::rootPathGameRes();
    AddLayer(Common::RES_CONFIG_DATA + table);
    // These tables are optional and join just when their file exists; the ones before and after
    // are added unconditionally.
    for (const std::string& folder : {std::string("AppCommon"), gameRes + "/place", gameRes}) {
        if (FileUtil::FileIsExist(folder + table)) AddLayer(folder + table);
    }
    AddLayer(Common::RES_CONFIG_DATA_COMMON + table);
    Load();
    // SetLanguage reaches only layers already in listItem, so it has to follow the AddLayer calls.
    SetLanguage(SystemLanguage::Chinese);
}

void Language::SetLanguage(SystemLanguage lan, bool isUpdateUI) {
    LOG_DEBUG("SetLanguage lan={}", ToString(lan));
    for (LanguageInternal& layer : listItem) layer.SetLanguage(lan);
    // The event comes after the loop, so listeners that fetch texts again find no layer still
    // waiting for the new language.
    if (isUpdateUI) languageChanged();
}

bool Language::IsContainsKey(std::string_view key) const {
    return !Common::BlankString(key) &&
           std::ranges::any_of(listItem, [key](const auto& layer) { return layer.IsContainsKey(key); });
}

std::string Language::GetString(std::string_view key) const {
    if (Common::BlankString(key)) return {};
    const auto layer = std::ranges::find_if(listItem, [key](const auto& each) { return each.IsContainsKey(key); });
    const std::string text = layer != listItem.end() ? layer->GetString(key) : "";
    // A blank text in the deciding layer also gives "0"; later layers are not asked.
    return Common::BlankString(text) ? "0" : text;
}

std::string Language::GetReplaceString(std::string_view key, std::string_view replace, std::string_view strnew) const {
    // For a key without a text, the replacement works on "0".
    return ReplaceAll(GetString(key), replace, strnew);
}

std::string Language::GetAppName() const {
    const std::string key = std::string(StoreBuild::appForPad() ? AppString::APP_NAME_HD : AppString::APP_NAME) + "_" +
                            Config::main().channel();
    // GetString would answer "0" for a missing key, so the fallback needs its own test. Pad builds
    // fall back to APP_NAME too.
    return GetString(IsContainsKey(key) ? key : AppString::APP_NAME);
}

}  // namespace pintu
