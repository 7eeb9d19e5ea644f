#include "dialogs/appcenter/AppPage.h"

#include "app/Config.h"
#include "platform/version/AppVersion.h"

namespace pintu {

void OpenAppPage(Owner asker, const ItemInfo& app, [[maybe_unused]] int index) {
    const Callback<> open(std::move(asker), [app] {
        const std::string store = AppVersion::OwnStore();
        AppVersion::main().GotoToAppstoreApp(store, app.id, AppVersion::MarketPackageOf(store), app.url);
    });
    if (!Config::main().APP_FOR_KIDS()) return open();
}

}  // namespace pintu
