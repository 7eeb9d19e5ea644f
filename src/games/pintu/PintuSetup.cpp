#include "games/pintu/PintuSetup.h"

#include <algorithm>

#include "app/media/LoadTexture.h"
#include "engine/core/Log.h"
#include "platform/SysImageLib.h"

namespace pintu {

bool PintuSetup::TakeNextNetImage() {
    const auto at = std::ranges::find(listNetImage, infoNetImage);
    if (at == listNetImage.end() || listNetImage.size() < 2) return false;
    infoNetImage = std::next(at) == listNetImage.end() ? listNetImage.front() : *std::next(at);
    return true;
}

void PintuSetup::PickPhoto(const std::string& receiver, bool fromCamera) {
    SysImageLib& library = SysImageLib::main();
    library.SetObjectInfo(receiver, kPhotoMessage);
    fromCamera ? library.OpenCamera() : library.OpenImage();
}

bool PintuSetup::TakePhoto(const std::string& file) {
    const TexturePtr photo = LoadTexture::LoadFromFile(file);
    if (!photo) {
        LOG_WARNING("The photo {} cannot be loaded", file);
        return false;
    }
    texGamePic = photo;
    return true;
}

}  // namespace pintu
