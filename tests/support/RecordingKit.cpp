/*
 * Notes each host call before passing it on to the desktop kit, and keeps what a test needs to
 * answer the photo picker later. Call fills the record and the picker's state, the query methods
 * read the record, and Pick uses up one opening of the picker.
 */
#include "support/RecordingKit.h"

namespace pintu {
namespace {

// The base class takes its options at construction, so the switch must be turned off before that.
DesktopKitOptions WithoutOutsidePrograms(DesktopKitOptions options) {
    options.allowsOutsidePrograms = false;
    return options;
}

}  // namespace

RecordingKit::RecordingKit(DesktopKitOptions options) : DesktopKit(WithoutOutsidePrograms(std::move(options))) {}

HostValue RecordingKit::Call(const HostCall& call) {
    if (calls_.size() == kKeptCalls) {
        calls_.pop_front();
        ++droppedCalls_;
    }
    calls_.push_back(call);
    // A database or a cursor must end when the app lets go of it, not when the record does.
    for (HostValue& argument : calls_.back().args) {
        // Only the record's copy is emptied; the kit below still gets `call` with its objects.
        if (auto* object = std::get_if<HostObjectPtr>(&argument)) object->reset();
    }
    if (call.className.ends_with(".ImageSelectQuorl")) {
        // Pick later reads these two arguments as strings and passes them to Reply along with the
        // file.
        if (call.args.size() == 2) pickerReceiver_ = call.args;
        if (call.method.starts_with("QuorlOpen")) isPickerOpen_ = true;
    }
    return DesktopKit::Call(call);
}

std::vector<HostCall> RecordingKit::TakeCalls() {
    droppedCalls_ = 0;
    std::deque<HostCall> taken = std::exchange(calls_, {});
    return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
}

std::vector<HostCall> RecordingKit::CallsTo(std::string_view method) const {
    std::vector<HostCall> found;
    std::ranges::copy_if(calls_, std::back_inserter(found),
                         [&](const HostCall& call) { return call.method == method; });
    return found;
}

std::vector<std::string> RecordingKit::OpenedLinks() const {
    std::vector<std::string> links;
    for (const HostCall& call : CallsTo(kLinkMethod)) links.push_back(call.Arg<std::string>(0));
    return links;
}

bool RecordingKit::Pick(const std::string& file) {
    // The exchange closes the picker whatever follows, so a second Pick needs a new opening.
    if (!std::exchange(isPickerOpen_, false) || pickerReceiver_.empty()) return false;
    Reply(std::get<std::string>(pickerReceiver_[0]), std::get<std::string>(pickerReceiver_[1]), file);
    return true;
}

}  // namespace pintu
