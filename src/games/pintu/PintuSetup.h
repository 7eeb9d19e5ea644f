#pragma once

#include <string>

#include "app/ItemInfo.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Texture.h"

namespace pintu {

/// What the next picture jigsaw is made of. The screens that open the game choose the picture here; it outlasts the
/// game screen.
struct PintuSetup {
    /// A level of the app, a photo from the device, or a net picture.
    enum class ImageSource { GAME_INNER, SYSTEM_IMAGE_LIB, NET };
    /// The message with which the host hands a picked photo to the object that asked for it.
    static constexpr char kPhotoMessage[] = "OnSysImageLibDidOpenFinish";

    static PintuSetup& main() { return RunLocal<PintuSetup>(); }

    /// Pieces per side; 0 until the options panel has read the stored count.
    int rowGame = 0;
    int colGame = 0;
    ImageSource imageSource = ImageSource::GAME_INNER;
    /// The photo, for SYSTEM_IMAGE_LIB.
    TexturePtr texGamePic;
    /// For NET; its `pic` is the picture's address.
    ItemInfoPtr infoNetImage;
    /// The pictures that `infoNetImage` was chosen among, in their order.
    ItemList listNetImage;

    /// Makes the picture after `infoNetImage` in its list the one to play, and the first after the last. Answers false,
    /// changing nothing, when the list holds no other picture.
    bool TakeNextNetImage();

    /// Asks the host for a photo from the gallery or, with `fromCamera`, a new one. The host answers the object of that
    /// name with `kPhotoMessage`, and says nothing when none was picked; the receiver opens it with PhotoLoad.
    static void PickPhoto(const std::string& receiver, bool fromCamera);
};

}  // namespace pintu
