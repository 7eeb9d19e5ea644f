#pragma once

#include <stop_token>
#include <string>

#include "engine/core/Callback.h"
#include "engine/input/Pointer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace pintu {

/// Opens a picked photo beside the frame loop, under a clear cover over the screen that asked for it, so that the
/// screen keeps drawing but takes no tap meanwhile. After a moment a spinner shows; Back leaves the wait, and stops the
/// decode between its rows. A photo that cannot be opened says so in a short message over the screen as it was: that it
/// is too large to open, when it would cost too much, or else that another photo may open.
class PhotoLoad : public Component, public BackReceiver {
public:
    /// How long a load goes without a sign.
    static constexpr double kMoment = 0.3;
    /// The message's texts end with this.
    static constexpr char kFailTopic[] = "PHOTO_FAIL";
    /// What a photo's clear parts show, in the game's resources.
    static constexpr char kBackground[] = "bg_game_pic.png";
    /// Those of the message for a photo that is too large to open.
    static constexpr char kTooLargeTopic[] = "PHOTO_TOO_LARGE";

    /// Lays the cover over `screen`, a view that fills the screen, and reads `file`. `onLoaded` hears of the photo
    /// once it is ready; it hears nothing when the photo cannot be opened or the wait was left. A wait that is left, or
    /// whose screen goes, ends the decode too.
    static void Start(Object& screen, const std::string& file, Callback<TexturePtr> onLoaded);

    void OnBack() override;

protected:
    void OnDestroy() override;

private:
    void OnDecoded(TexturePtr photo);
    void OnRefused(PictureRefusal refusal);
    void ShowSpinner();

    Callback<TexturePtr> onLoaded_;
    std::stop_source stop_;
};

}  // namespace pintu
