#include <random>

#include "services/Routes.h"
#include "services/ZipMaker.h"

namespace pintu {
namespace {

std::string VersionFile(const std::string& version) {
    return fmt::format(R"({{"version": "{}"}})", version);
}

}  // namespace

void PublishPack(LoopbackServices& services, const std::string& version, Bytes zip, size_t bytesPerSecond) {
    ServiceReply pack(std::move(zip), "application/zip");
    pack.bytesPerSecond = bytesPerSecond;
    services.Answer("/pack/CloudRes.zip", std::move(pack));
    services.Answer("/pack/version.json", VersionFile(version));
}

void PublishPackToSee(LoopbackServices& services) {
    constexpr size_t kMegabyte = 1 << 20;
    // Bytes that do not compress, so that the archive is as large as it says.
    std::mt19937 chance(1);
    Bytes weight(4 * kMegabyte, '\0');
    for (char& byte : weight) byte = static_cast<char>(chance());
    const std::string version = "1.0.1";
    PublishPack(services, version,
                MakeZip({{"CloudRes/version.json", VersionFile(version)},
                         {"CloudRes/weight.bin", std::move(weight), ZipEntry::Kind::Stored}}),
                kMegabyte);
}

/// The pack holds nothing but its version: all that the game needs is packaged with it.
void AddPackRoutes(LoopbackServices& services) {
    PublishPack(services, "1.0.1", MakeZip({{"CloudRes/version.json", VersionFile("1.0.1")}}));
}

}  // namespace pintu
