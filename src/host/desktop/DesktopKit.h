#pragma once

#include <functional>
#include <map>

#include "engine/storage/Files.h"
#include "host/HostKit.h"

namespace pintu {

/// What the desktop kit knows of the installation.
struct DesktopKitOptions {
    std::string appName;
    std::string package;
    std::string version;
    /// Blank: the one in the packaged channel file.
    std::string channel;
    files::Path packagedFolder;
    files::Path dataFolder;
    files::Path cacheFolder;
    /// False in the driver and in tests: no browser, mail program or file dialog is ever started.
    bool allowsOutsidePrograms = true;
};

/// Answers the host's classes on a Linux desktop. Each class registers its methods from a file of its own; see
/// DesktopClasses.h.
class DesktopKit : public HostKit {
public:
    using Method = std::function<HostValue(const HostCall&)>;

    explicit DesktopKit(DesktopKitOptions options);

    HostValue Call(const HostCall& call) override;

    /// `method` takes the call, and returns a result or nothing.
    template <class Function>
    void Register(std::string className, std::string name, Function method) {
        Method& slot = methods_[{std::move(className), std::move(name)}];
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, const HostCall&>>) {
            slot = [method = std::move(method)](const HostCall& call) mutable { return method(call), HostValue(); };
        } else {
            slot = std::move(method);
        }
    }
    /// Accepts calls that mean nothing on a desktop.
    void Ignore(const std::string& className, std::initializer_list<const char*> names);

    const DesktopKitOptions& options() const { return options_; }
    /// The packaged file of that relative path, when there is one. No path leads out of the packaged folder.
    std::optional<files::Path> FindPackaged(std::string_view path) const;
    /// Starts a program from an argument list, never through a shell, and does not wait for it. False when it cannot
    /// be started or outside programs are not allowed.
    bool Launch(const std::vector<std::string>& arguments) const;

private:
    DesktopKitOptions options_;
    std::map<std::pair<std::string, std::string>, Method> methods_;
};

}  // namespace pintu
