#include "services/Routes.h"
#include "services/ZipMaker.h"

namespace pintu {
namespace {

std::string VersionFile(const std::string& version) {
    return fmt::format(R"({{"version": "{}"}})", version);
}

}  // namespace

void PublishPack(LoopbackServices& services, const std::string& version, Bytes zip) {
    services.Answer("/pack/CloudRes.zip", {std::move(zip), "application/zip"});
    services.Answer("/pack/version.json", VersionFile(version));
}

/// The pack holds nothing but its version: all that the game needs is packaged with it.
void AddPackRoutes(LoopbackServices& services) {
    PublishPack(services, "1.0.1", MakeZip({{"CloudRes/version.json", VersionFile("1.0.1")}}));
}

}  // namespace pintu
