#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace pintu {
class Object;
}

/// Whether what a child taps lies whole on the screen, apart from the rest, and answers there.
namespace pintu::reach {

/// The desktop's window shapes from 4:1 to 1:4, and ordinary sizes in both orientations.
inline constexpr PixelSize kShapes[] = {{2048, 512},  {3200, 800}, {4096, 1024}, {512, 2048}, {800, 3200},
                                        {1024, 4096}, {1280, 800}, {540, 960},   {800, 480}};

/// The layout's rounding, in pixels: edges this close count as touching, not as lying over each other.
inline constexpr float kSlack = 1;

bool IsWithin(const Rect& inner, const Rect& outer, float slack = kSlack);
/// Whether the two share more than a sliver.
bool Overlap(const Rect& a, const Rect& b, float slack = kSlack);
/// Whether the object is `above` or lies below it.
bool IsBelow(const Object& object, const Object& above);
/// The rectangle through which a scrolling list shows the object, or none outside a list.
std::optional<Rect> ViewportOf(const Object& object);

/// Fails the test where a button on or below `root` lies partly off a screen of that size, lies on another of them,
/// is smaller than a finger, or does not answer a tap at its centre. A button of a scrolling list counts while the list
/// shows it whole, and one that holds another is not said to lie on it. Answers how many buttons it checked.
int ExpectButtonsWithinReach(const Object& root, PixelSize screen, const std::string& where);

}  // namespace pintu::reach
