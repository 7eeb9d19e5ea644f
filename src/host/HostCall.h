#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pintu {

/// Something of the host's that the app holds on to between calls, such as a database or a cursor.
class HostObject {
public:
    virtual ~HostObject() = default;
};
using HostObjectPtr = std::shared_ptr<HostObject>;

/// An argument or a result: nothing, a switch, a number, a text or bytes, or a host object.
using HostValue = std::variant<std::monostate, bool, int, std::string, HostObjectPtr>;

/// A call that the host does not know, or whose arguments or result have the wrong type.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One static call on a class of the host.
struct HostCall {
    std::string className;
    std::string method;
    std::vector<HostValue> args;

    /// The argument at that index; a HostError when there is none of that type.
    template <class T>
    const T& Arg(size_t index) const {
        const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
        if (!value) Fail("argument " + std::to_string(index + 1) + " is missing or of the wrong type");
        return *value;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw HostError(className + "." + method + ": " + reason);
    }
};

}  // namespace pintu
