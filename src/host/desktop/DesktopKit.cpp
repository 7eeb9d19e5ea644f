/*
 * Answers the app's host calls from a table keyed by class and method name. The constructor lets
 * each family of classes fill the table, and `Call` looks the handler up.
 */
#include "host/desktop/DesktopKit.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "host/desktop/DesktopClasses.h"

namespace pintu {

DesktopKit::DesktopKit(DesktopKitOptions options) : options_(std::move(options)) {
    RegisterAds(*this);
    RegisterCommonUtils(*this);
    RegisterDatabase(*this);
    RegisterFileUtil(*this);
    RegisterLinkOpener(*this);
    RegisterMedia(*this);
    RegisterPhotoPicker(*this);
    RegisterSharing(*this);
    RegisterShell(*this);
}

HostValue DesktopKit::Call(const HostCall& call) {
    const auto found = methods_.find({call.className, call.method});
    // Even a call that should do nothing must be registered, through `Ignore`, or it throws here.
    if (found == methods_.end()) call.Fail("the host has no such method");
    return found->second(call);
}

void DesktopKit::Ignore(const std::string& className, std::initializer_list<const char*> names) {
    for (const char* name : names) Register(className, name, [](const HostCall&) {});
}

// None when the path does not resolve inside the packaged folder or names no file there, such as a
// folder.
std::optional<files::Path> DesktopKit::FindPackaged(std::string_view path) const {
    const auto file = files::Inside(options_.packagedFolder, path);
    return file && files::IsFile(*file) ? file : std::nullopt;
}

// The first argument is the program, so the list must not be empty. True means that it started,
// not that it succeeded.
bool DesktopKit::Launch(const std::vector<std::string>& arguments) const {
    if (!options_.allowsOutsidePrograms) return false;

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // The spawn call finds the end of the list by this null.
    argv.push_back(nullptr);

    pid_t child = 0;
    // The error is the return value; `errno` is not used.
    if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
        LOG_ERROR("Cannot start {}: {}", arguments.front(), std::strerror(error));
        return false;
    }
    // A browser may outlive the game, so nothing waits for it but this thread, which keeps it from becoming a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

// Only the first component that declares the message decides the receiver; without one, nothing is
// sent.
void ReplyToListener(DesktopKit& kit, const char* method, const std::string& argument) {
    for (const Component* component : Scene::main().root().GetComponentsInChildren<Component>()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (type && type->FindMessage(method)) return kit.Reply(component->object().name, method, argument);
    }
}

}  // namespace pintu
