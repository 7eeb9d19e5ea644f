// Links go to the desktop's own opener. HostKit::OpenURL has already refused whatever is not a link.

#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {

void RegisterLinkOpener(DesktopKit& kit) {
    kit.Register(HostKit::kLinkClass, HostKit::kLinkMethod, [&kit](const HostCall& call) {
        kit.Launch({"xdg-open", call.Arg<std::string>(0)});
    });
    // A desktop has no store app; the caller then opens the store's web page.
    kit.Register("android.content.Intent", "startActivity", [](const HostCall&) { return false; });
}

}  // namespace pintu
