/*
 * Lays out views, ties them to their controllers and turns keys into texts, colours and pictures.
 * Each LayOut goes through the child views first and leaves a delayed repeat behind, so that sizes
 * found late are taken in. A view without a controller of its own uses that of the nearest view
 * above that has one, which is also how the ready report finds its receiver.
 */
#include "uikit/UIView.h"

#include "app/ColorConfig.h"
#include "app/Common.h"
#include "app/Device.h"
#include "app/ImageRes.h"
#include "app/Language.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "uikit/AppSceneBase.h"
#include "uikit/UIViewController.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/widget/UISprite.h"

namespace pintu {

namespace {

/// A layout is repeated this much later, when whatever it depends on has found its own size.
constexpr double kSettleSeconds = 0.1;
// Keeps a rounding difference between timer and clock from starting one more wait.
constexpr double kSameMoment = 1e-6;

}  // namespace

PINTU_COMPONENT(UIView, Component);

void UIView::Describe(Fields<UIView>& fields) {
    fields.Field("keyText", &UIView::keyText_)
        .Field("keyColor", &UIView::keyColor)
        .Field("keyImage", &UIView::keyImage)
        .Field("keyImage2", &UIView::keyImage2)
        .Field("keyImageH", &UIView::keyImageH)
        .Field("keyImageH2", &UIView::keyImageH2)
        .Field("index", &UIView::index)
        .Field("id", &UIView::id)
        .Field("isHideWhenAppstoreCheck", &UIView::isHideWhenAppstoreCheck);
}

void UIView::OnStart() {
    if (isHideWhenAppstoreCheck && !StoreBuild::appCheckHasFinished()) object().SetActive(false);
    LayOut();
    for (const double delay : {kSettleSeconds, 2 * kSettleSeconds}) CallAfter(*this, delay, [this] { LayOut(); });
}

void UIView::LayOut() {
    LOG_DEBUG("UIView LayOut enter");
    // Children go first, so the view's own layouts can work with their new sizes.
    for (Object* child : object().children()) {
        if (UIView* view = child->GetComponent<UIView>()) {
            LOG_DEBUG("UIView uiChild LayOut child");
            view->LayOut();
        }
    }
    LayOutInternal();
    settleAt_ = Clock::main().now() + kSettleSeconds;
    if (!isSettlePending_) ScheduleSettling();
}

// One timer at a time serves the view; further LayOut calls just move settleAt_. After calls at 0
// and 0.06 s it fires at 0.1, lays out, finds 0.16 and waits another 0.06.
void UIView::ScheduleSettling() {
    isSettlePending_ = true;
    CallAfter(*this, settleAt_ - Clock::main().now(), [this] {
        isSettlePending_ = false;
        // LayOut here would move settleAt_ on each time, and the repeats would never end.
        LayOutInternal();
        if (settleAt_ > Clock::main().now() + kSameMoment) ScheduleSettling();
    });
}

void UIView::LayOutInternal() {
    LayOutObj(object());
    for (LayOutBase* layout : object().GetComponentsInChildren<LayOutBase>()) layout->LayOut();
}

void UIView::LayOutObj(const Object& obj) {
    for (LayOutBase* layout : obj.GetComponents<LayOutBase>()) layout->LayOut();
}

void UIView::UpdateLanguage() {
    // The flag is set while a view higher up is already going through the whole tree; without it
    // each nested view would go through its part again.
    if (!isBelowUpToDate_) UpdateLanguageBelow(object());
}

void UIView::UpdateLanguageBelow(Object& obj) {
    const std::vector<UIView*> views = obj.GetComponentsInChildren<UIView>();
    // The list holds views at every depth and is taken from its end.
    for (auto next = views.rbegin(); next != views.rend(); ++next) {
        UIView& view = **next;
        // An earlier update may have destroyed the view. Those on obj itself are skipped, since
        // the call may come from one of them.
        if (!view.isAlive() || &view.object() == &obj) continue;
        LOG_DEBUG(" UpdateLanguage child.name={}", view.object().name);
        view.isBelowUpToDate_ = true;
        view.UpdateLanguage();
        // Cleared at once, so a later direct call updates the views below again.
        view.isBelowUpToDate_ = false;
    }
}

UIViewController* UIView::controller() const {
    if (controller_) return controller_;
    for (const Object* above = object().parent(); above; above = above->parent()) {
        const UIView* view = above->GetComponent<UIView>();
        if (view && view->controller_) return view->controller_;
    }
    return nullptr;
}

void UIView::SetController(UIViewController* con) {
    if (!con) return;
    controller_ = con;
    // A view already in place is not moved; any other keeps its place in the world.
    if (object().parent() != con->objController) object().SetParentKeepingWorld(con->objController);
    con->view = this;
}

void UIView::OnUIDidFinish(float delay) {
    // A delay of zero or less becomes 0.1 s. The controller is looked up when the time is over, so
    // it may still be set after this call.
    CallAfter(*this, delay > 0 ? delay : kSettleSeconds, [this] { DoUIFinish(); });
}

void UIView::DoUIFinish() const {
    if (const UIViewController* con = controller()) con->callbackUIFinish();
}

void UIView::SetViewParent(Object& obj) {
    object().SetParent(&obj);
    // Scale and position are relative to the parent, so they are reset after the move.
    object().SetLocalScale(Vector3(1));
    object().SetLocalPosition(Vector3(0));
}

void UIView::GetChild() const {
    for (const Object* child : object().children()) LOG_DEBUG("{}", child->name);
}

Color UIView::GetKeyColor(Color def) const {
    return Common::isBlankString(keyColor) ? def : GetColorOfKey(keyColor);
}

std::string UIView::GetTextOfKey(const std::string& key) {
    return Common::isBlankString(key) ? "" : Language::main().GetString(key);
}

Color UIView::GetColorOfKey(const std::string& key) {
    return Common::isBlankString(key) ? Color::Black() : ColorConfig::main().GetColor(key);
}

std::string UIView::GetImageOfKey(const std::string& key) {
    return Common::isBlankString(key) ? "" : ImageRes::main().GetImage(key);
}

const std::string& UIView::keyImageForOrientation() const {
    // Landscape without a picture of its own falls back to keyImage.
    return Device::main().isLandscape() && !Common::isBlankString(keyImageH) ? keyImageH : keyImage;
}

Camera* UIView::mainCam() {
    if (const AppSceneBase* scene = AppSceneBase::main()) return scene->mainCamera;
    LOG_DEBUG("UIView::AppSceneBase.main==null");
    return nullptr;
}

Rect UIView::frameParent() const {
    return GetFrame(object().parent() ? object().parent()->rect() : nullptr);
}

Rect UIView::frameMainWorld() {
    const AppSceneBase* scene = AppSceneBase::main();
    return GetFrame(scene ? &scene->GetRectMainWorld() : nullptr);
}

void UIView::SetActive(bool isActive) {
    object().SetActive(isActive);
    LayOut();
}

Vector2 UIView::GetContentSize() const {
    // A texture's pixels are converted to world units; without a texture the frame counts.
    return texture ? texture->size() / kPixelsPerUnit : frame().size();
}

void UIView::SetBoundSize(Vector2 size) {
    const Vector2 content = GetContentSize();
    // Each axis is scaled on its own, so the content may be stretched: 4 by 2 brought to 8 by 8
    // gets scales 2 and 4. A side of zero would mean dividing by zero, so the scale then stays.
    if (content.x != 0 && content.y != 0) object().SetLocalScale({size / content, object().localScale().z});
    LayOut();
}

Vector2 UIView::GetBoundSizeOfObject(const Object* obj) {
    if (!obj) return Vector2(0);
    const UISprite* sprite = obj->GetComponent<UISprite>();
    // A UISprite may draw through a separate object, whose bounds then count.
    const Object& drawn = sprite && sprite->objSp ? *sprite->objSp : *obj;
    if (const auto* renderer = drawn.GetComponent<WorldDrawable>()) return renderer->bounds().size;
    // With nothing drawn, the frame is multiplied by the object's own scale.
    return GetFrame(obj->rect()).size() * Vector2(obj->localScale());
}

void UIView::ResizeKeepingCorners(Vector2 size) {
    UiRect& own = object().AddRect();
    // With other anchors the size also depends on the parent, so such a rect is left alone.
    if (own.isCenterAnchored()) own.sizeDelta = size;
}

}  // namespace pintu
