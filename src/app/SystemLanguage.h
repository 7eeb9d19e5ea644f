#pragma once

#include <string>
#include <string_view>

namespace pintu {

/// The platform's language numbers, as they are stored. Other numbers are valid too.
enum class SystemLanguage : int {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Hungarian = 18,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The language's name, or its number when it has none here.
std::string ToString(SystemLanguage language);
bool IsChinese(SystemLanguage language);
/// The language of a locale name such as "zh_CN.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
/// The `language` setting, else the language of the user's locale.
SystemLanguage GetSystemLanguage();

}  // namespace pintu
