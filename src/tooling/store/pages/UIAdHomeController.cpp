/*
 * Builds a banner in which a real jigsaw stands beside the app's name. OnCreate puts the canvas
 * behind the world and creates the board there, LayOut fits the board into the frame of objBoard,
 * and OnDestroy removes the board and turns the canvas back into an overlay. The page shares the
 * main world and camera with the rest of the app, so what it changes there has to be put back.
 */
#include "tooling/store/pages/UIAdHomeController.h"

#include "app/Common.h"
#include "app/media/LoadTexture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "games/GameLevelParse.h"
#include "games/LevelManager.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

/// A canvas that is shown through the camera lies behind the world, and so serves as the jigsaw's background.
void PutCanvasBehindWorld(bool isBehind) {
    AppSceneBase* scene = AppSceneBase::main();
    if (!scene || !scene->canvasMain) return;
    scene->SetCanvasRenderMode(isBehind ? Canvas::RenderMode::ScreenSpaceCamera
                                        : Canvas::RenderMode::ScreenSpaceOverlay);
    // The two take turns: objSpriteBg is off while the canvas serves as the background, and on
    // again once the canvas is an overlay.
    if (scene->objSpriteBg) scene->objSpriteBg->SetActive(!isBehind);
}

}  // namespace

PINTU_COMPONENT(UIAdHomeController, UIShotBase);

void UIAdHomeController::Describe(Fields<UIAdHomeController>& fields) {
    fields.Field("textTitle", &UIAdHomeController::textTitle)
        .Field("imageHD", &UIAdHomeController::imageHD)
        .Field("objBoard", &UIAdHomeController::objBoard);
}

void UIAdHomeController::OnCreate() {
    PutCanvasBehindWorld(true);
    LevelManager::main().ParseGuanka();
    textTitle->SetText(Common::GetAppNameDisplay());
    ShowPackagedBackground("GameData/screenshot/AdBg");
    UpdateLevel(1);
}

void UIAdHomeController::OnStart() {
    UIShotBase::OnStart();
    imageHD->SetActive(isHd);
    LayOut();
    OnUIDidFinish(2);
}

void UIAdHomeController::OnDestroy() {
    // The board was added to the main world and not to this page, so it has to be destroyed
    // separately.
    if (gamePintu) gamePintu->object().Destroy();
    PutCanvasBehindWorld(false);
}

void UIAdHomeController::UpdateLevel(int level) {
    const ItemInfoPtr info = GameLevelParse::main().GetGuankaItemInfo(level);
    AppSceneBase::main()->ClearMainWorld();
    if (!info) return;
    gamePintu = &Object::Create("GamePintu").AddComponent<GamePintu>();
    gamePintu->infoGuankaItem = info;
    // CreateBlock takes no arguments, so the level and the grid have to be in the board's fields
    // before the call.
    gamePintu->row = gamePintu->col = 3;
    gamePintu->CreateBlock();
    AppSceneBase::main()->AddObjToMainWorld(gamePintu->object());
    gamePintu->object().SetLocalPosition({0, 0, -1});
    gamePintu->UpdateTexture(LoadTexture::LoadFromAsset(info->pic));
}

void UIAdHomeController::LayOut() {
    UIShotBase::LayOut();
    if (!gamePintu) return;
    gamePintu->LayOut(true);

    // The board places its pieces for the game's screen; here the whole of it is moved into the banner's frame.
    Vector2 center(0);
    // The mean of the pieces' local positions serves as the board's middle, in the board's own
    // units before scaling.
    for (const auto& piece : gamePintu->listItem()) center += Vector2(piece->object().localPosition());
    center /= static_cast<float>(gamePintu->listItem().size());
    const Rect frame = objBoard->rect()->worldFrame();
    const Vector2 room = Common::ScreenToWorldSize(*mainCam(), frame.size());
    const float scale =
        Common::GetBestFitScale(gamePintu->rectMain().width, gamePintu->rectMain().height, room.x, room.y);
    const Vector2 middle = mainCam()->ScreenToWorldPoint({frame.center(), 0});
    gamePintu->object().SetLocalScale({scale, scale, 1});
    // Scaling also moves the board's middle, to center * scale from its origin, so that much is
    // taken off. With middle 3, center 2 and scale 0.5 the board goes to 3 - 1 = 2, and its middle
    // lands on 2 + 1 = 3.
    gamePintu->object().SetLocalPosition({middle - center * scale, -1});
}

}  // namespace pintu
