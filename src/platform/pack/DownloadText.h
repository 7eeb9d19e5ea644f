#pragma once

#include <cstdint>
#include <string>

namespace pintu {

/// A download's progress in words, such as "40% 2.00MB/s 3.0M".
std::string DownloadText(int percent, float bytesPerSecond, uint64_t totalBytes);

}  // namespace pintu
