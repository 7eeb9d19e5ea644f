#pragma once

#include <string>

#include "engine/core/Math.h"

namespace pintu {
class Object;
}

namespace pintu::reach {

/// The desktop's window shapes from 4:1 to 1:4, and ordinary sizes in both orientations.
inline constexpr PixelSize kShapes[] = {{2048, 512},  {3200, 800}, {4096, 1024}, {512, 2048}, {800, 3200},
                                        {1024, 4096}, {1280, 800}, {540, 960},   {800, 480}};

/// Fails the test where a button on or below `root` lies partly off a screen of that size, lies on another of them,
/// is smaller than a finger, or does not answer a tap at its centre; or where there is no button at all.
void ExpectButtonsWithinReach(const Object& root, PixelSize screen, const std::string& where);

}  // namespace pintu::reach
