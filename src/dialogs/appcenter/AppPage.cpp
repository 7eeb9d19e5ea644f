/*
 * Takes the user to another app's store page through the parent gate. The index is set before
 * Guard is called, and the action keeps its own copy of the item.
 */
#include "dialogs/appcenter/AppPage.h"

#include "dialogs/gate/ParentGateViewController.h"
#include "platform/version/AppVersion.h"

namespace pintu {

namespace {

void GotoAppUrl(const ItemInfo& app) {
    const std::string store = AppVersion::OwnStore();
    AppVersion::main().GotoToAppstoreApp(store, app.id, AppVersion::MarketPackageOf(store), app.url);
}

}  // namespace

void OpenAppPage(Owner asker, const ItemInfo& app, int index) {
    ParentGateViewController& gate = ParentGateViewController::main();
    gate.index = index;
    gate.Guard({std::move(asker), [app] { GotoAppUrl(app); }});
}

}  // namespace pintu
