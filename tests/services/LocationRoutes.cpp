/*
 * Answers the location lookup at /json with one fixed place.
 */
#include "services/Routes.h"

namespace pintu {

void AddLocationRoutes(LoopbackServices& services) {
    services.Answer("/json", {R"({"country": "China", "region": "Zhejiang", "city": "Hangzhou"})"});
}

}  // namespace pintu
