#pragma once

#include "app/LTLocalization.h"

namespace pintu {

/// One language table: a layer of Language, or a game's own. It holds no keys until a language is set.
class LanguageInternal {
public:
    /// A missing file is reported, and leaves the table empty.
    void Init(const std::string& file);
    void InitWithData(Bytes data);
    /// False when there is no such file.
    bool Load(const std::string& filePath);

    void SetLanguage(SystemLanguage lan);
    SystemLanguage GetLanguage() const { return ltLocalization_.GetLanguage(); }
    bool IsChinese() const { return pintu::IsChinese(GetLanguage()); }

    bool IsContainsKey(std::string_view key) const { return ltLocalization_.IsContainsKey(key); }
    /// "[NoDefine]" and the key when it is absent.
    std::string GetString(std::string_view key) const { return ltLocalization_.GetText(key); }
    std::string GetReplaceString(std::string_view key, std::string_view replace, std::string_view strnew) const {
        return ReplaceAll(GetString(key), replace, strnew);
    }

    std::string fileJson;

private:
    LTLocalization ltLocalization_;
};

}  // namespace pintu
