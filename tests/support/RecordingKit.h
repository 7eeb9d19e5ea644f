#pragma once

#include <deque>
#include <map>
#include <vector>

#include "host/desktop/DesktopKit.h"

namespace pintu {

/// The desktop host kit with a memory: it records the latest calls, starts no outside program, and lets a test answer
/// in its place.
class RecordingKit : public DesktopKit {
public:
    /// The record keeps this many of the latest calls, so that a long run that never takes them does not grow.
    static constexpr size_t kKeptCalls = 1000;

    explicit RecordingKit(DesktopKitOptions options);

    HostValue Call(const HostCall& call) override;

    /// The kept calls since they were last taken, oldest first; the count of those dropped starts again.
    std::vector<HostCall> TakeCalls();
    /// How many calls since they were last taken fell out of the record, the oldest first.
    size_t droppedCalls() const { return droppedCalls_; }
    /// The kept ones with this method name, which stay recorded.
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
    std::deque<HostCall> calls_;
    size_t droppedCalls_ = 0;
    std::vector<HostValue> pickerReceiver_;
    bool isPickerOpen_ = false;
};

}  // namespace pintu
