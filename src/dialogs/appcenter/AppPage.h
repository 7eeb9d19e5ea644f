#pragma once

#include "app/ItemInfo.h"

namespace pintu {

/// Opens another app's page in this build's store; in a kids' app, once a parent has passed the gate. `index` is the
/// app's place in the list of `asker`.
void OpenAppPage(Owner asker, const ItemInfo& app, int index);

}  // namespace pintu
