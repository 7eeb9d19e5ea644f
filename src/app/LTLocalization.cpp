/*
 * Holds the texts of one CSV table for one chosen language. Init stores the raw table, SetLanguage
 * picks the language, and ReadData parses the table and fills the map that GetText reads. Until
 * ReadData has run after Init, the map is empty.
 */
#include "app/LTLocalization.h"

#include "app/LTCSVLoader.h"
#include "engine/core/Log.h"

namespace pintu {

std::string LTLocalization::GetLanguageAB(SystemLanguage language) {
    using enum SystemLanguage;
    // Values past Unknown are caught here, before the switch; Unknown itself reaches the default
    // and gets English.
    if (IsChinese(language) || language == Hungarian || language > Unknown) return LANGUAGE_CHINESE;
    switch (language) {
        case French:
            return LANGUAGE_FRENCH;
        case German:
            return LANGUAGE_GERMAN;
        case Italian:
            return LANGUAGE_ITALY;
        case Japanese:
            return LANGUAGE_JAPANESE;
        case Korean:
            return LANGUAGE_KOREA;
        case Russian:
            return LANGUAGE_RUSSIA;
        case Spanish:
            return LANGUAGE_SPANISH;
        default:
            return LANGUAGE_ENGLISH;
    }
}

void LTLocalization::Init(Bytes data, std::string source) {
    dataContent_ = std::move(data);
    source_ = std::move(source);
    textData_.clear();
}

void LTLocalization::ReadData() {
    textData_.clear();
    LTCSVLoader csv;
    // An unclosed cell is reported, but the rows completed before it are still used.
    if (!csv.ReadMultiLine(dataContent_)) LOG_ERROR("{}: the last quoted cell is never closed", source_);
    // Searching row 0 of an empty table would throw.
    if (csv.table.empty()) return;

    const std::string code = GetLanguageAB(language_);
    // The first row holds the titles: with "KEY,CN,EN", French finds no "FR" and falls back to
    // "EN", column 2.
    int column = csv.GetFirstIndexAtRow(code, 0);
    if (column < 0) column = csv.GetFirstIndexAtRow(LANGUAGE_ENGLISH, 0);
    if (column < 0) {
        LOG_ERROR("{}: 未读取到{}任何数据，请检查配置表 key={}", source_, ToString(language_), code);
        return;
    }

    for (const LTCSVLoader::Row& row : csv.table) {
        if (row.empty()) continue;
        if (column >= std::ssize(row)) {
            // With column 2, a row of two cells has no text for this language.
            LOG_ERROR("{}: the row '{}' is too short", source_, row[0]);
        } else if (!textData_.emplace(row[0], row[column]).second) {
            LOG_ERROR("{}: the key '{}' occurs twice", source_, row[0]);
        }
    }
}

std::string LTLocalization::GetText(std::string_view key) const {
    const auto found = textData_.find(key);
    return found != textData_.end() ? found->second : std::string("[NoDefine]").append(key);
}

}  // namespace pintu
