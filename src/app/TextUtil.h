#pragma once

#include <string>
#include <string_view>

namespace pintu {

/// Escapes text into plain ASCII.
class TextUtil {
public:
    /// Every character outside 33 to 126 becomes a backslash, "u" and four hexadecimal digits for each UTF-16 unit.
    static std::string GetUnicode(std::string_view text);
};

}  // namespace pintu
