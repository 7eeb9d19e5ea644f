#include "app/ServiceWarnings.h"

#include <fmt/core.h>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/HttpClient.h"

namespace pintu {
namespace {

std::string WithoutEndSlash(std::string address) {
    if (address.ends_with('/')) address.pop_back();
    return address;
}

/// Of an address that no setting gave, such as a picture that a list names: its scheme and host.
std::string Server(const std::string& url) {
    const size_t host = url.find("://");
    return url.substr(0, host == std::string::npos ? url.find('/') : url.find('/', host + 3));
}

}  // namespace

ServiceWarnings& ServiceWarnings::main() {
    return RunLocal<ServiceWarnings>();
}

void ServiceWarnings::Watch() {
    HttpClient::main().onUnreached = [](const std::string& url, const std::string& why) { main().Warn(url, why); };
}

void ServiceWarnings::Warn(const std::string& url, const std::string& why) {
    // The service whose address begins the request's the furthest; several settings may share one address.
    std::string address, names;
    for (const auto& [key, value] : Settings::main().serviceAddresses()) {
        const std::string start = WithoutEndSlash(value);
        if (start.empty() || !url.starts_with(start) || start.size() < address.size()) continue;
        if (start.size() > address.size()) names.clear();
        address = start;
        names += (names.empty() ? "" : ", ") + std::string(key);
    }
    const std::string shown = UrlForLog(address.empty() ? Server(url) : address);
    if (!warned_.insert(shown).second) return;
    if (names.empty()) return LOG_WARNING("Cannot reach {}: {}", shown, why);
    const bool isOne = names.find(',') == std::string::npos;
    LOG_WARNING("Cannot reach the service{} {} at {}: {}", isOne ? "" : "s", names, shown, why);
}

}  // namespace pintu
