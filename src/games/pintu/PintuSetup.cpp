#include "games/pintu/PintuSetup.h"

#include <algorithm>

namespace pintu {

bool PintuSetup::TakeNextNetImage() {
    const auto at = std::ranges::find(listNetImage, infoNetImage);
    if (at == listNetImage.end() || listNetImage.size() < 2) return false;
    infoNetImage = std::next(at) == listNetImage.end() ? listNetImage.front() : *std::next(at);
    return true;
}

}  // namespace pintu
