#pragma once

#include <map>

#include "app/SystemLanguage.h"
#include "engine/core/Strings.h"

namespace pintu {

/// One CSV language table's texts in one language.
class LTLocalization {
public:
    static constexpr const char* LANGUAGE_CHINESE = "CN";
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    static constexpr const char* LANGUAGE_JAPANESE = "JP";
    static constexpr const char* LANGUAGE_FRENCH = "FR";
    static constexpr const char* LANGUAGE_GERMAN = "GE";
    static constexpr const char* LANGUAGE_ITALY = "IT";
    static constexpr const char* LANGUAGE_KOREA = "KR";
    static constexpr const char* LANGUAGE_RUSSIA = "RU";
    static constexpr const char* LANGUAGE_SPANISH = "SP";

    /// The title of the language's column.
    static std::string GetLanguageAB(SystemLanguage language);

    /// `source` names the table in errors.
    void Init(Bytes data, std::string source);
    SystemLanguage GetLanguage() const { return language_; }
    /// Takes effect with the next ReadData.
    void SetLanguage(SystemLanguage language) { language_ = language; }
    /// Reads the language's column, or the English one when the table has no such column. Short rows and repeated keys
    /// are reported and skipped.
    void ReadData();

    bool IsContainsKey(std::string_view key) const { return textData_.contains(key); }
    /// "[NoDefine]" and the key when it is absent.
    std::string GetText(std::string_view key) const;

private:
    Bytes dataContent_;
    std::string source_;
    SystemLanguage language_ = SystemLanguage::Chinese;
    std::map<std::string, std::string, std::less<>> textData_;
};

}  // namespace pintu
