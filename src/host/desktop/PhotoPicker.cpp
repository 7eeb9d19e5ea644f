// The gallery and the camera are both the desktop's file dialog.

#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"
#include "host/desktop/OutsideDialog.h"

namespace pintu {

void RegisterPhotoPicker(DesktopKit& kit) {
    struct Picker {
        std::string object, method;
        OutsideDialog dialog;
    };
    const char* className = "com.talvex.common.ImageSelectQuorl";
    // Held by the registered methods, so the dialog lasts as long as they do.
    auto picker = std::make_shared<Picker>();

    kit.Register(className, "QuorlSetObjectInfo", [picker](const HostCall& call) {
        picker->object = call.Arg<std::string>(0);
        picker->method = call.Arg<std::string>(1);
    });
    const auto open = [&kit, picker](const HostCall&) {
        if (!kit.options().allowsOutsidePrograms) return;
        // A plain reference, because a shared pointer would let the dialog's own thread keep the
        // dialog alive. The names are read when the answer comes, not when the dialog opens. A
        // dialog that prints nothing sends no reply.
        const auto reply = [&kit, &to = *picker](const std::string& path) { kit.Reply(to.object, to.method, path); };
        picker->dialog.Open(
            {"zenity", "--file-selection", "--file-filter=PNG, JPEG | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"},
            {kit, reply});
    };
    kit.Register(className, "QuorlOpenImage", open);
    kit.Register(className, "QuorlOpenCamera", open);
}

}  // namespace pintu
