#pragma once

#include "app/ItemInfo.h"
#include "engine/time/Routine.h"

namespace pintu {

/// Saves the levels' pictures, 800 pixels square and one every half second, under "convertimage" in the data folder.
Task<> ExportPictures(ItemInfoPtr place, ItemList levels);

}  // namespace pintu
