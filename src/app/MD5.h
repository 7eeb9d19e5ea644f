#pragma once

#include <string>
#include <string_view>

namespace pintu {

/// Digests for naming cache files.
class MD5 {
public:
    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string_view text);
};

}  // namespace pintu
