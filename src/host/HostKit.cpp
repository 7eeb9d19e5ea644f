/*
 * Keeps the run's one host kit, carries its messages back into the scene and filters the addresses
 * that leave the app. `main` throws until `Install` has run.
 */
#include "host/HostKit.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/time/Dispatcher.h"

namespace pintu {
namespace {

struct InstalledKit {
    std::unique_ptr<HostKit> kit;
};

bool IsOpenable(const std::string& url) {
    static constexpr std::array kPrefixes{
        "http://", "https://", "mailto:", "market://", "itms-apps://", "ms-windows-store:"};
    const std::string lower = ToLower(url);
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    return !hasControls && std::ranges::any_of(kPrefixes, [&](std::string_view prefix) {
        return lower.starts_with(prefix) && lower.size() > prefix.size();
    });
}

}  // namespace

void HostKit::Install(std::unique_ptr<HostKit> kit) {
    RunLocal<InstalledKit>().kit = std::move(kit);
}

bool HostKit::isInstalled() {
    return RunLocal<InstalledKit>().kit != nullptr;
}

HostKit& HostKit::main() {
    if (!isInstalled()) throw HostError("no host kit is installed");
    return *RunLocal<InstalledKit>().kit;
}

void HostKit::Reply(std::string objectName, std::string method, std::string argument) {
    // The strings are captured by value, because the caller's are gone when the message is
    // delivered.
    Dispatcher::main().Post(*this, [=] {
        // The receiver may well have closed while the host was at work.
        if (!Scene::main().SendMessage(objectName, method, argument)) {
            LOG_DEBUG("No object '{}' takes the host message {}", objectName, method);
        }
    });
}

bool HostKit::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        LOG_ERROR("Not opening '{:.80}': it is no web, store or mail address", url.substr(0, url.find('?')));
        return false;
    }
    HostClass(kLinkClass).Call(kLinkMethod, url);
    return true;
}

}  // namespace pintu
