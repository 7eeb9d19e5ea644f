/*
 * Rearranges an alert for a win: a rounded picture takes over the message's area, and the message
 * shrinks to a strip below it. Confetti and a sound follow. If the prefab cannot be loaded, the
 * alert keeps its layout and the other two still come.
 */
#include "games/pintu/WinCelebration.h"

#include "app/AppRes.h"
#include "app/AudioPlay.h"
#include "app/PrefabCache.h"
#include "app/media/TextureUtil.h"
#include "engine/time/Tween.h"
#include "engine/ui/RawImage.h"
#include "games/pintu/GameEndParticle.h"
#include "uikit/popup/UIViewAlert.h"
#include "uikit/widget/UIText.h"

namespace pintu {
namespace {

constexpr float kCornerShare = 0.05f;
constexpr float kPopSeconds = 0.5f;
constexpr float kMessageHeight = 84;

}  // namespace

void CelebrateOn(UIViewAlert& alert, const TexturePtr& picture, GameEndParticle& confetti) {
    if (const PrefabPtr prefab = PrefabCache::main().Load<RawImage>("AppCommon/Prefab/Game/GameEndPicture")) {
        auto& image = prefab->Instantiate<RawImage>(alert.textMsg->object().parent());
        image.texture = TextureUtil::RoundRectTexture(picture, kCornerShare);
        // Grows from 0.3 to full size; OutBack overshoots a little before it settles.
        image.object().SetLocalScale({0.3f, 0.3f, 1});
        Tween::Scale(image.object(), Vector3(1), kPopSeconds, Ease::OutBack);

        UiRect& message = alert.textMsg->rect();
        // Must come before the message is changed, since it borrows the message's old offsets,
        // with the bottom raised by 84.
        image.rect().SetOffsets(message.offsetMin() + Vector2(0, kMessageHeight), message.offsetMax());
        // With both vertical anchors equal, the offsets alone set the height: (bottom + 84) -
        // bottom = 84, whatever the parent's height.
        message.anchorMax.y = message.anchorMin.y;
        message.SetOffsetMax({message.offsetMax().x, message.offsetMin().y + kMessageHeight});
    }
    // The popups lie over the whole page, so the confetti leaves its screen to fall in front of them.
    confetti.object().SetParent(alert.object().parent());
    confetti.object().SetAsLastSibling();
    confetti.Play();
    AudioPlay::main()->PlayFile(AppRes::AUDIO_SUCCESS_1);
}

}  // namespace pintu
