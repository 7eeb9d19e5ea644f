#include "platform/ListValues.h"

#include "engine/core/Strings.h"

namespace pintu {

std::optional<std::string> ListValues::Cut(const Json& value, size_t most) {
    auto text = value.AsString();
    // Quick for the usual short text: it has no more characters than bytes.
    if (!text || text->size() <= most) return text;
    std::u32string characters = DecodeUtf8(*text);
    if (characters.size() <= most) return text;
    characters.resize(most - 1);
    return EncodeUtf8(characters) + "…";
}

std::optional<std::string> ListValues::Whole(const Json& value, size_t most) {
    auto text = value.AsString();
    if (!text || text->size() > most) return std::nullopt;
    return text;
}

}  // namespace pintu
