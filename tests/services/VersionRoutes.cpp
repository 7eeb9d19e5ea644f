/*
 * Registers fixed answers in the forms in which stores report a version: plain text, JSON, a
 * script within an HTML page and a lookup result.
 */
#include "services/Routes.h"

namespace pintu {

/// Every store has version 1.0.0.
void AddVersionRoutes(LoopbackServices& services) {
    services.Answer("/AppVersion_*", {"1.0.0", "text/plain"});
    services.Answer("/AppVersion", {R"({"version": "1.0.0"})"});
    services.Answer("/store/apps/details",
                    {R"(<script>AF_initDataCallback({key: 'ds:7', data:function(){return ["9M","1.0.0"]}});</script>)",
                     "text/html"});
    // The link starts with the server's own URL, so following it stays on loopback.
    services.Answer("/cn/lookup", fmt::format(R"({{"results": [{{"version": "1.0.0", "trackViewUrl": "{}/app"}}]}})",
                                              services.url()));
}

}  // namespace pintu
