#pragma once

#include <map>
#include <vector>

#include "host/desktop/DesktopKit.h"

namespace pintu {

/// The desktop host kit with a memory: it records every call, starts no outside program, and lets a test answer in its
/// place.
class RecordingKit : public DesktopKit {
public:
    explicit RecordingKit(DesktopKitOptions options);

    HostValue Call(const HostCall& call) override;

    /// The calls since they were last taken.
    std::vector<HostCall> TakeCalls() { return std::exchange(calls_, {}); }
    /// Those of them with this method name, which stay recorded.
    std::vector<HostCall> CallsTo(std::string_view method) const;
    /// The links among them.
    std::vector<std::string> OpenedLinks() const;

    /// From now on `answer` stands in for the kit's own method.
    template <class Function>
    void Script(std::string className, std::string method, Function answer) {
        Register(std::move(className), std::move(method), std::move(answer));
    }

    /// Answers the open photo picker with that file; false when none is open.
    bool Pick(const std::string& file);

private:
    std::vector<HostCall> calls_;
    std::vector<HostValue> pickerReceiver_;
    bool isPickerOpen_ = false;
};

}  // namespace pintu
