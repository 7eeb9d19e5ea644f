// What surrounds the app on a phone. A window has neither system bars nor a start screen to hide.

#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {

void RegisterShell(DesktopKit& kit) {
    for (const char* method : {"getTopBarHeight", "getBottomNavigationBarHeight"}) {
        kit.Register("com.talvex.common.ScreenUtil", method, [](const HostCall&) { return 0; });
    }
    kit.Ignore("com.talvex.quorl.MainActivity", {"quorlStartUpFinish"});
}

}  // namespace pintu
