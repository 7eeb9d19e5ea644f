/*
 * Walks the text by code point, copying visible ASCII and escaping the rest.
 */
#include "app/TextUtil.h"

#include <fmt/core.h>

#include <cstdint>

#include "engine/core/Strings.h"

namespace pintu {

std::string TextUtil::GetUnicode(std::string_view text) {
    std::string escaped;
    for (const uint32_t code : DecodeUtf8(text)) {
        if (code > 32 && code <= 126) {
            escaped += static_cast<char>(code);
        } else if (code <= 0xffff) {
            escaped += fmt::format("\\u{:04x}", code);
        } else {
            const uint32_t beyond = code - 0x10000;
            escaped += fmt::format("\\u{:04x}\\u{:04x}", 0xd800 + (beyond >> 10), 0xdc00 + (beyond & 0x3ff));
        }
    }
    return escaped;
}

}  // namespace pintu
