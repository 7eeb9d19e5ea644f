/*
 * Steps the chosen net picture through its list, wrapping round at the end, and passes photo
 * requests to the host.
 */
#include "games/pintu/PintuSetup.h"

#include <algorithm>

#include "platform/SysImageLib.h"

namespace pintu {

bool PintuSetup::TakeNextNetImage() {
    const auto at = std::ranges::find(listNetImage, infoNetImage);
    // A picture that is not in the list has no successor either.
    if (at == listNetImage.end() || listNetImage.size() < 2) return false;
    infoNetImage = std::next(at) == listNetImage.end() ? listNetImage.front() : *std::next(at);
    return true;
}

void PintuSetup::PickPhoto(const std::string& receiver, bool fromCamera) {
    SysImageLib& library = SysImageLib::main();
    library.SetObjectInfo(receiver, kPhotoMessage);
    fromCamera ? library.OpenCamera() : library.OpenImage();
}

}  // namespace pintu
