#include "platform/pack/DownloadText.h"

namespace pintu {
namespace {

std::string Scaled(double kilo, int decimals) {
    std::string_view units = "KMG";
    for (; kilo > 1024 && units.size() > 1; units.remove_prefix(1)) kilo /= 1024;
    return fmt::format("{:.{}f}{}", kilo, decimals, units.front());
}

}  // namespace

std::string DownloadText(int percent, float bytesPerSecond, uint64_t totalBytes) {
    return fmt::format("{}% {}B/s {}", percent, Scaled(bytesPerSecond / 1024, 2),
                       Scaled(static_cast<double>(totalBytes >> 10), 1));
}

}  // namespace pintu
