#pragma once

#include "services/LoopbackServices.h"

namespace pintu {

/// The bearer token that the publishing API and the speech service hand out.
inline constexpr const char* kServiceToken = "loopback.token/7f3a+9c";

// One function, in a file of its own, for each service. A new one is declared here and called below.
void AddVersionRoutes(LoopbackServices& services);
void AddPublishingRoutes(LoopbackServices& services);
void AddPackRoutes(LoopbackServices& services);
void AddLocationRoutes(LoopbackServices& services);
void AddSpeechRoutes(LoopbackServices& services);
void AddPictureRoutes(LoopbackServices& services);

inline void AddAllRoutes(LoopbackServices& services) {
    AddVersionRoutes(services);
    AddPublishingRoutes(services);
    AddPackRoutes(services);
    AddLocationRoutes(services);
    AddSpeechRoutes(services);
    AddPictureRoutes(services);
}

/// Replaces the resource pack and its version file.
void PublishPack(LoopbackServices& services, const std::string& version, Bytes zip, size_t bytesPerSecond = 0);
/// What pintu-services publishes unless it is given a pack: 4 MB, sent at 1 MB a second as over a slow network, so
/// that the pack screen stays long enough to be seen.
void PublishPackToSee(LoopbackServices& services);

}  // namespace pintu
