#include "dialogs/appcenter/AppPage.h"

#include "dialogs/gate/ParentGateViewController.h"
#include "platform/version/AppVersion.h"

namespace pintu {

void OpenAppPage(Owner asker, const ItemInfo& app, int index) {
    const Callback<> open(std::move(asker), [app] {
        const std::string store = AppVersion::OwnStore();
        AppVersion::main().GotoToAppstoreApp(store, app.id, AppVersion::MarketPackageOf(store), app.url);
    });
    ParentGateViewController& gate = ParentGateViewController::main();
    gate.index = index;
    gate.Guard(open);
}

}  // namespace pintu
