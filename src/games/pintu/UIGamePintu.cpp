/*
 * Runs the picture jigsaw from level to level. UpdateLevel builds a board with the row and column
 * counts of PintuSetup, notes where its picture comes from, and loads it: a photo picked in the
 * options goes first, then whatever the setup names. Photos and level pictures reach the board at
 * once through UpdateGameTexture, while a net picture arrives later through OnParsePicFinished.
 * The options panel and the board report back through callbacks, which lead to a rebuild, the way
 * back, the win or the next level.
 */
#include "games/pintu/UIGamePintu.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/LanguageInternal.h"
#include "app/ResManager.h"
#include "app/TextureCache.h"
#include "app/media/LoadTexture.h"
#include "app/util/Stopwatch.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "games/LevelManager.h"
#include "games/pintu/GameEndParticle.h"
#include "games/pintu/GamePintu.h"
#include "games/pintu/PictureCrop.h"
#include "games/pintu/PintuUtil.h"
#include "games/pintu/UIPintuOption.h"
#include "games/pintu/WinCelebration.h"
#include "platform/speech/TTS.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

PINTU_COMPONENT(UIGamePintu, UIGameJigsaw);

void UIGamePintu::Describe(Fields<UIGamePintu>& fields) {
    fields.Field("uiPintuOption", &UIGamePintu::uiPintuOption).Field("gameEndParticle", &UIGamePintu::gameEndParticle);
}

TexturePtr UIGamePintu::texBgGamePic() {
    return TextureCache::main().Load(ResManager::dirGameRes() + "/bg_game_pic.png");
}

GamePintu* UIGamePintu::gamePintu() const {
    return gamePintu_;
}

void UIGamePintu::OnCreate() {
    UIGameJigsaw::OnCreate();
    // The panel has its own way back, wired below to the same handler; this button returns in
    // OnUIPintuOptionDidClose.
    btnBack->object().SetActive(false);
    uiPintuOption->callbackClose = {*this, &UIGamePintu::OnUIPintuOptionDidClose};
    uiPintuOption->callbackBack = {*this, &UIGamePintu::OnClickBtnBack};
    uiPintuOption->callbackSlider = {*this, &UIGamePintu::OnUIPintuOptionDidSlider};
}

void UIGamePintu::OnStart() {
    UIGameJigsaw::OnStart();
    UpdateLevel(LevelManager::main().gameLevel());
    OnUIDidFinish(1);
}

void UIGamePintu::OnDestroy() {
    // After a win it is no longer below this view.
    if (gameEndParticle) gameEndParticle->object().Destroy();
}

void UIGamePintu::OnAdVideoTipsAnswered() {
    UIPintuOption::SetIsNeedAdVideoTips(false);
}

void UIGamePintu::UpdateLevel(int level) {
    UIGameJigsaw::UpdateLevel(level);
    gamePintu_ = &CreateBoard<GamePintu>();
    // The counts and callbacks are in place before CreateBlock runs.
    gamePintu_->row = PintuSetup::main().rowGame;
    gamePintu_->col = PintuSetup::main().colGame;
    gamePintu_->onDidGameWin = {*this, &UIGamePintu::OnGamePintuDidGameWin};
    gamePintu_->onDidNextLevel = {*this, &UIGamePintu::OnGamePintuDidNextLevel};
    gamePintu_->onDidBack = {*this, &UIGamePintu::OnGamePintuDidBack};
    gamePintu_->CreateBlock();

    // Settled before the picture loads, because UpdateGameTexture reads it to decide on the merge.
    // The setup cannot answer for it: with a photo picked, its imageSource may still say
    // GAME_INNER.
    boardSource_ = uiPintuOption->photo ? PintuSetup::ImageSource::SYSTEM_IMAGE_LIB : PintuSetup::main().imageSource;
    const Stopwatch watch;
    LoadGameTexture();
    LOG_DEBUG("LoadGameTexture:tick={}ms", watch.milliseconds());
    InitUI();
}

void UIGamePintu::LayOut() {
    UIGameJigsaw::LayOut();
    if (gamePintu_) gamePintu_->LayOut(uiPintuOption->visible());
}

void UIGamePintu::LoadGameTexture() {
    if (uiPintuOption->photo) return UpdateGameTexture(uiPintuOption->photo);
    switch (PintuSetup::main().imageSource) {
        case PintuSetup::ImageSource::GAME_INNER:
            return UpdateGameTexture(LoadLevelPicture());
        case PintuSetup::ImageSource::SYSTEM_IMAGE_LIB:
            return UpdateGameTexture(PintuSetup::main().texGamePic);
        case PintuSetup::ImageSource::NET:
            return RequestNetPicture();
    }
}

TexturePtr UIGamePintu::LoadLevelPicture() {
    LevelManager& levels = LevelManager::main();
    const ItemInfoPtr level = levels.LevelToPlay();
    if (!level) return nullptr;
    if (TexturePtr picture = LoadTexture::LoadFromAsset(level->pic)) {
        // Set only once the picture has loaded, so the title does not name a level whose picture
        // failed.
        gamePintu_->infoGuankaItem = level;
        return picture;
    }
    LOG_ERROR("The level picture {} cannot be loaded", level->pic);
    // A picture that fails sends the player back to level 0 for another try. If level 0 itself
    // fails, the recursion ends with null, and UpdateGameTexture then leaves the board as it is.
    if (levels.gameLevel() == 0) return nullptr;
    levels.SetGameLevel(0);
    return LoadLevelPicture();
}

void UIGamePintu::RequestNetPicture() {
    const ItemInfoPtr info = PintuSetup::main().infoNetImage;
    if (info && !Common::isBlankString(info->pic)) StartParsePic(info->pic);
}

void UIGamePintu::OnParsePicFinished(TexturePtr tex) {
    UpdateGameTexture(std::move(tex));
    // InitUI laid the screen out before this picture had come, so the layout is done again with
    // it.
    LayOut();
}

JigsawBoard* UIGamePintu::board() const {
    return gamePintu_;
}

void UIGamePintu::UpdateGameTexture(TexturePtr tex) {
    if (!tex) return;
    const Stopwatch watch;
    // Cut before the merge, so that the background only shows through the picture. The setup keeps the photo whole.
    tex = PictureCrop::Apply(tex);
    // A photo is never fitted into the background: where it is clear, it was laid over it as it was decoded.
    if (tex->format() != PixelFormat::RGB24 && boardSource_ != PintuSetup::ImageSource::SYSTEM_IMAGE_LIB) {
        // RGB24 has no alpha channel, so nothing could show through it and the merge is spared.
        tex = PintuUtil::MergeTextureGPU(texBgGamePic(), tex);
    }
    gamePintu_->UpdateTexture(tex);
    LOG_DEBUG("MergeTexture:tick={}ms", watch.milliseconds());
}

std::string UIGamePintu::LevelName() const {
    // Needs a board. Here only LoadLevelPicture sets infoGuankaItem, so a photo or a net picture
    // gives an empty name, as does a level whose id the language table lacks.
    const ItemInfoPtr& level = gamePintu_->infoGuankaItem;
    return level && languageGame->IsContainsKey(level->id) ? languageGame->GetString(level->id) : "";
}

void UIGamePintu::CheckShowTitle() {
    btnTitle->SetActive(!LevelName().empty() && !uiPintuOption->visible() && Config::main().APP_FOR_KIDS());
}

void UIGamePintu::UpdateTitle() {
    CheckShowTitle();
    const std::string name = LevelName();
    if (name.empty()) return;
    LOG_DEBUG("UpdateTitle info.id{} str={}", gamePintu_->infoGuankaItem->id, name);
    // Set even while the title is hidden, so the text is ready when CheckShowTitle brings the
    // button up.
    btnTitle->SetText(name);
    TTS::main().Speak(name);
}

void UIGamePintu::InitUI() {
    UpdateTitle();
    LayOut();
}

void UIGamePintu::OnGamePintuDidGameWin() {
    // The board's alert opens in the next frame, just before this call.
    CallAfter(*gamePintu_, 0, [this] {
        if (UIViewAlert* alert = ViewAlertManager::main().ui)
            CelebrateOn(*alert, gamePintu_->picture(), *gameEndParticle);
    });
    OnGameWinBase();
}

void UIGamePintu::OnGamePintuDidNextLevel() {
    // Only the app's own pictures are levels. After any other picture Next deals another one and stores nothing: the
    // next net picture of the same list, or else the app's picture that the current place has reached.
    PintuSetup& setup = PintuSetup::main();
    if (boardSource_ == PintuSetup::ImageSource::GAME_INNER) {
        LevelManager::main().GotoNextLevel();
    } else {
        // A net picture is taken from the list only if this board showed one. After a photo, or
        // when the list yields no more, the source becomes GAME_INNER, and the rebuild with the
        // unchanged gameLevel shows the app's own picture.
        const bool isNet = boardSource_ == PintuSetup::ImageSource::NET && setup.TakeNextNetImage();
        setup.imageSource = isNet ? PintuSetup::ImageSource::NET : PintuSetup::ImageSource::GAME_INNER;
        UpdateLevel(LevelManager::main().gameLevel());
    }
    // Next skips the options, so the new board is started as if Play had been pressed.
    OnUIPintuOptionDidClose();
}

}  // namespace pintu
