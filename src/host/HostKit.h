#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "host/HostCall.h"

namespace pintu {

/// What the app runs inside: it answers static calls by class and method name, and talks back by messages.
class HostKit : public Tracked {
public:
    /// The call by which a link reaches the kit.
    static constexpr const char* kLinkClass = "Application";
    static constexpr const char* kLinkMethod = "OpenURL";

    /// Makes this the kit of the run, which ends with the run.
    static void Install(std::unique_ptr<HostKit> kit);
    static bool isInstalled();
    /// A HostError when no kit is installed.
    static HostKit& main();

    virtual HostValue Call(const HostCall& call) = 0;

    /// Sends a message to the named object of the scene; it arrives in the next frame.
    void Reply(std::string objectName, std::string method, std::string argument = {});

    /// Hands a web, store or mail address to the system. Anything else is refused with an error in the log, as
    /// addresses also come from outside services.
    static bool OpenURL(const std::string& url);
};

/// A class of the host, by its full name: `HostClass("com.talvex.common.CommonUtils").Call<std::string>("getPackage")`.
class HostClass {
public:
    constexpr explicit HostClass(const char* name) : name_(name) {}

    /// Result is void, bool, int, std::string or HostObjectPtr. Any other answer is a HostError.
    template <class Result = void, class... Args>
    Result Call(std::string method, const Args&... args) const {
        const HostCall call{name_, std::move(method), {ToValue(args)...}};
        [[maybe_unused]] HostValue answer = HostKit::main().Call(call);
        if constexpr (!std::is_void_v<Result>) {
            if (!std::holds_alternative<Result>(answer)) call.Fail("the answer is missing or of the wrong type");
            return std::get<Result>(std::move(answer));
        }
    }

    /// For a method that may answer nothing.
    template <class Result, class... Args>
    std::optional<Result> CallOptional(std::string method, const Args&... args) const {
        HostValue answer = HostKit::main().Call({name_, std::move(method), {ToValue(args)...}});
        Result* result = std::get_if<Result>(&answer);
        return result ? std::optional(std::move(*result)) : std::nullopt;
    }

private:
    template <class T>
    static HostValue ToValue(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    const char* name_;
};

}  // namespace pintu
