/*
 * Finds the player's language and turns language numbers into names. GetSystemLanguage prefers the
 * setting, then hands the first locale variable that is not empty to LanguageOfLocale, which looks
 * its code up in the table that ToString searches by number.
 */
#include "app/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>

#include "app/Settings.h"

namespace pintu {

namespace {

struct NamedLanguage {
    SystemLanguage language;
    std::string_view name;
    /// How its locale names begin; the first match wins.
    std::string_view locale;
};

using enum SystemLanguage;
// The order matters for the three rows that share "zh": "zh_TW" gives Chinese, not
// ChineseTraditional.
constexpr NamedLanguage kLanguages[] = {
    {Chinese, "Chinese", "zh"},
    {ChineseSimplified, "ChineseSimplified", "zh"},
    {ChineseTraditional, "ChineseTraditional", "zh"},
    {English, "English", "en"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Hungarian, "Hungarian", "hu"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Portuguese, "Portuguese", "pt"},
    {Russian, "Russian", "ru"},
    {Spanish, "Spanish", "es"},
};

}  // namespace

std::string ToString(SystemLanguage language) {
    const auto* found = std::ranges::find(kLanguages, language, &NamedLanguage::language);
    // Unknown has no row, so it comes out as "42".
    return found != std::end(kLanguages) ? std::string(found->name) : std::to_string(static_cast<int>(language));
}

bool IsChinese(SystemLanguage language) {
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "zh_CN.UTF-8" is cut to "zh" and "C.UTF-8" to "C"; without a separator the whole name is
    // kept.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    if (code.empty() || code == "C" || code == "POSIX") return English;
    const auto* found = std::ranges::find(kLanguages, code, &NamedLanguage::locale);
    return found != std::end(kLanguages) ? found->language : Unknown;
}

SystemLanguage GetSystemLanguage() {
    // The enum has int as its fixed type, so a number without an enumerator is still a valid
    // value.
    if (const auto number = Settings::main().language) return static_cast<SystemLanguage>(*number);
    // The order in which POSIX ranks them; one that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return English;
}

}  // namespace pintu
