// The half of AppSceneBase that lays out the scene and keeps the world area.

#include "app/Common.h"
#include "app/ImageRes.h"
#include "app/TextureCache.h"
#include "app/media/HttpRequest.h"
#include "app/media/LoadTexture.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "uikit/AppSceneBase.h"
#include "uikit/UIViewController.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/popup/UIViewPop.h"

namespace pintu {
namespace {

// Sets one scale for x and y, so the picture keeps its proportions. Content must be its unscaled
// size, in the same unit as the area.
void Cover(Object& object, Vector2 content, Vector2 area) {
    const float scale = Common::GetMaxFitScale(content.x, content.y, area.x, area.y);
    object.SetLocalScale({scale, scale, 1});
}

// The scale is reset after the move, so a scale the object brought along is dropped and it follows
// its new parent's alone.
void PutUnder(Object& object, Object& parent) {
    object.SetParent(&parent);
    object.SetLocalScale(Vector3(1));
}

}  // namespace

// InitUiScaler reads sizeCanvas, to which the root controller and the screen background are then
// fitted, so it must run before both. UpdateMainWorldRect already lays everything out once, but
// before the controller has its new size; hence the further LayOut below.
void AppSceneBase::OnResize() {
    MatchScalers();
    InitUiScaler();
    UpdateMainWorldRect(adBannerHeightCanvas);
    if (rootViewController && rootViewController->objController) {
        // A controller stretches itself over its parent whenever it is laid out, so the safe area is taken off
        // afterwards.
        rootViewController->UpdateCanvasSize(sizeCanvas);
        rootViewController->objController->rect()->SetOffsets(rootOffsetMin_, rootOffsetMax_);
    }
    LayOut();
    // A second pass catches sizes that settle only after this call.
    CallAfter(*this, 0.2, [this] { LayOut(); });
}

// Keeps the height so that OnResize can repeat the call with it. The area's size comes from the
// camera, so mainCamera must be set; its z is kept.
void AppSceneBase::UpdateMainWorldRect(float bannerHeightCanvas) {
    adBannerHeightCanvas = bannerHeightCanvas;
    GetRectMainWorld().SetSize(Common::GetWorldSize(*mainCamera));
    objMainWorld->SetPosition({0, 0, objMainWorld->position().z});
    LayOut();
}

void AppSceneBase::LayOut() {
    LayOutBackgrounds();
    if (rootViewController && rootViewController->view) rootViewController->view->LayOut();
    // Goes through a copy, so a popup that opens or closes another while it is laid out cannot
    // upset the loop.
    for (const auto& popup : std::vector(listPopup)) {
        if (popup) popup->LayOut();
    }
    for (LayOutBase* layout : objMainWorld->GetComponentsInChildren<LayOutBase>()) {
        // The pointers were gathered before the loop, and an earlier layout may have destroyed a
        // later one.
        if (layout->isAlive()) layout->LayOut();
    }
    // Direct children are enough here, since UIView::LayOut goes down to its own child views.
    for (Object* child : objMainWorld->children()) {
        auto* view = child->GetComponent<UIView>();
        if (view && view->isAlive()) view->LayOut();
    }
}

void AppSceneBase::LayOutBackgrounds() {
    if (imageBg) {
        Cover(imageBg->object(), imageBg->rect().size(), sizeCanvas);
        imageBg->object().SetPosition({Screen::main().width() / 2, Screen::main().height() / 2, 0});
    }
    const auto* renderer = objSpriteBg ? objSpriteBg->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer && renderer->sprite) {
        // The texture's size is in pixels and the world area's in world units, so it is converted
        // before the two are compared.
        Cover(*objSpriteBg, renderer->sprite.texture->size() / kPixelsPerUnit, GetRectMainWorld().size());
        objSpriteBg->SetPosition({0, 0, objSpriteBg->position().z});
    }
}

// The background object itself must survive, because a later UpdateWorldBg puts its picture there;
// without it the new picture would be dropped.
void AppSceneBase::ClearMainWorld() {
    for (Object* child : objMainWorld->children()) {
        if (child == objSpriteBg) {
            child->DestroyChildren();
        } else {
            child->Destroy();
        }
    }
}

void AppSceneBase::UpdateWorldBg(std::string pic, bool isByKey) {
    if (isByKey) pic = ImageRes::main().GetImage(pic);
    if (TextureCache::main().IsInCache(pic)) return OnGetBgFileDidFinish(TextureCache::main().Load(pic), pic);
    if (Common::isWeb()) {
        // The answer may come much later. If the request fails, the present background stays.
        HttpRequest request(*this, [this](const HttpRequest& done, bool isSuccess, const Bytes& data) {
            if (isSuccess) OnGetBgFileDidFinish(LoadTexture::LoadFromData(data), done.strUrl);
        });
        return request.Get(HttpRequest::GetWebUrlOfAsset(pic));
    }
    const TexturePtr tex = LoadTexture::LoadFileAuto(pic);
    if (!tex) return LOG_ERROR("the background picture {} cannot be loaded", pic);
    LOG_DEBUG("UpdateWorldBg::picnew={} w={} h={}", pic, tex->width(), tex->height());
    OnGetBgFileDidFinish(tex, pic);
}

// Every way of getting a picture ends here. The background object is tested again because it may
// be gone by the time a download ends.
void AppSceneBase::OnGetBgFileDidFinish(const TexturePtr& tex, const std::string& path) {
    if (!tex || !objSpriteBg) return;
    TextureCache::main().AddCache(path, tex);
    objSpriteBg->GetOrAddComponent<SpriteRenderer>().sprite = {tex};
    // The scale depends on the picture's size, so a new picture needs a new layout.
    LayOut();
}

void AppSceneBase::AddObjToMainWorld(Object& obj) {
    PutUnder(obj, *objMainWorld);
}

void AppSceneBase::AddObjToMainCanvas(Object& obj) {
    PutUnder(obj, canvasMain->object());
}

void AppSceneBase::AddObjToCanvasCamera(Object& obj) {
    // This canvas is optional: without it the object stays under its present parent.
    if (canvasCamera) PutUnder(obj, canvasCamera->object());
}

}  // namespace pintu
