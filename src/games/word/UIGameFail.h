#pragma once

#include "games/word/UIGameWinBase.h"
#include "platform/ads/AdKitCommon.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

/// Follows a stroke placed out of order. A revive replays the level after a rewarded video; a restart clears the first
/// place's progress and begins there.
class UIGameFail : public UIGameWinBase {
public:
    static constexpr char KEYNAME_VIEWALERT_VIDEO_FAIL[] = "KEYNAME_VIEWALERT_VIDEO_FAIL";

    static void Describe(Fields<UIGameFail>& fields);

    void OnClickBtnRevive();
    void OnClickBtnRestart();

    Handle<UIText> textDetail;
    Handle<UIButton> btnRevive, btnRestart;

protected:
    void OnCreate() override;
    float CanvasShare() const override;

private:
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& text);
    void Replay();
};

}  // namespace pintu
