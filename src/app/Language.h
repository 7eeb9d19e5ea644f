#pragma once

#include "app/ConfigBase.h"
#include "app/LanguageInternal.h"
#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// Every text that the app shows, by key, from the layered language tables.
class Language : public ConfigBase<LanguageInternal> {
public:
    static Language& main() { return RunLocal<Language>(); }
    Language();

    /// With `isUpdateUI`, `languageChanged` is announced afterwards.
    void SetLanguage(SystemLanguage lan, bool isUpdateUI = false);
    SystemLanguage GetLanguage() const { return listItem.front().GetLanguage(); }
    bool IsChinese() const { return listItem.front().IsChinese(); }

    bool IsContainsKey(std::string_view key) const;
    /// Empty for a blank key; "0" when no table has a text for it.
    std::string GetString(std::string_view key) const;
    std::string GetReplaceString(std::string_view key, std::string_view replace, std::string_view strnew) const;
    /// The name for this channel and build, else the general one.
    std::string GetAppName() const;

    Event<> languageChanged;
};

}  // namespace pintu
