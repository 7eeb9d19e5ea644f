/*
 * Hands out the shared token for any posted client_credentials grant, whatever id or secret comes
 * with it, and gives the release answer only to a request that carries this token back.
 */
#include "engine/core/Json.h"
#include "services/Routes.h"

namespace pintu {

/// Any client gets a token, and with it learns that version 1.0.0 is released.
void AddPublishingRoutes(LoopbackServices& services) {
    services.Route("/api/oauth2/v1/token", [](const ServiceRequest& request) -> ServiceReply {
        const Json grant = Json::Parse(request.body, "the token request");
        if (request.method != "POST" || grant["grant_type"].String() != "client_credentials") {
            return ServiceReply::Error(400);
        }
        // Doubled braces are fmt's escape for single ones, so only the inner pair takes the token.
        return fmt::format(R"({{"access_token": "{}"}})", kServiceToken);
    });
    services.Route("/api/publish/v2/app-info", [](const ServiceRequest& request) -> ServiceReply {
        if (request.Header("authorization") != std::string("Bearer ") + kServiceToken) return ServiceReply::Error(401);
        return {R"({"appInfo": {"releaseState": 0, "versionNumber": "1.0.0"}})"};
    });
}

}  // namespace pintu
