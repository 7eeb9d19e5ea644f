/*
 * Passes a table's bytes, from a file or from memory, on to ltLocalization_, which answers the
 * lookups; a load comes first, then SetLanguage, which reads the data for the chosen language.
 */
#include "app/LanguageInternal.h"

#include "app/FileUtil.h"
#include "engine/core/Log.h"

namespace pintu {

void LanguageInternal::Init(const std::string& file) {
    Load(file);
}

void LanguageInternal::InitWithData(Bytes data) {
    ltLocalization_.Init(std::move(data), "language table");
}

bool LanguageInternal::Load(const std::string& filePath) {
    LOG_DEBUG("LanguageInternal Load filePath={}", filePath);
    const auto text = FileUtil::ReadStringAuto(filePath);
    if (!text) LOG_ERROR("The language table {} is missing", filePath);
    // A missing file and an empty one both reach Init as empty text; only the result tells them
    // apart, false for the missing one.
    ltLocalization_.Init(text.value_or(""), filePath);
    return text.has_value();
}

void LanguageInternal::SetLanguage(SystemLanguage lan) {
    LOG_DEBUG("SetLanguage lan={}", ToString(lan));
    ltLocalization_.SetLanguage(lan);
    ltLocalization_.ReadData();
}

}  // namespace pintu
