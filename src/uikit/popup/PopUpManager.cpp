/*
 * Opens popups from templates and keeps, for each one, its dimming panel and the running fade.
 * Show leads through CallNextFrame to Open, which adds the popup to both open_ and the scene's
 * listPopup; ClosePopup takes it off both. The popup object itself is removed by UIViewPop::Close,
 * not here.
 */
#include "uikit/popup/PopUpManager.h"

#include "app/ConfigPrefab.h"
#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFirstDimming = 0.5f;
constexpr float kFullDimming = 0.859375f;

Tween Fade(Image& panel, float target, std::function<void()> onComplete = {}) {
    // The starting alpha is read when the fade begins, so a fade-out that interrupts a fade-in
    // carries on from the dimming reached so far.
    const auto step = [&panel, from = panel.color.a, target](float t) { panel.color.a = std::lerp(from, target, t); };
    return Tween::Run(panel, kFadeSeconds, Ease::Linear, step, std::move(onComplete));
}

Tween FadeIn(Image& panel) {
    return Fade(panel, kFullDimming);
}

/// The panel is gone at the end.
void FadeOut(Image& panel) {
    Fade(panel, 0, [&panel] { panel.object().Destroy(); });
}

}  // namespace

PINTU_COMPONENT(PopUpManager, Component);

PopUpManager* PopUpManager::main() {
    return RunLocal<Handle<PopUpManager>>();
}

void PopUpManager::OnCreate() {
    // The manager created last takes the slot that main reads.
    RunLocal<Handle<PopUpManager>>() = this;
}

std::string PopUpManager::PathOfKey(const std::string& key) {
    return ConfigPrefab::main().GetPrefab(key);
}

void PopUpManager::CallNextFrame(const std::string& name, Callback<UIViewPop&> onOpened, Callback<UIViewPop&> onClose) {
    // The name and both callbacks are captured by copy, as the caller's own may be gone when this
    // runs.
    CallAfter(*this, 0, [=, this] {
        UIViewPop* popup = Open(name);
        if (!popup) return;
        // Set after a successful Open, so a failed one leaves the former handler in place, and
        // before onOpened, so a popup closed in there already reports to its own handler.
        onClose_ = onClose;
        onOpened(*popup);
    });
}

UIViewPop* PopUpManager::Open(const std::string& name) {
    PrefabPtr prefab = PrefabCache::main().Load<UIViewPop>(name);
    if (!prefab) prefab = PrefabCache::main().LoadByKey<UIViewPop>(name);
    if (!prefab) {
        LOG_ERROR("there is no popup template {}", name);
        return nullptr;
    }
    AppSceneBase& scene = *AppSceneBase::main();
    Object& canvas = scene.canvasMain->object();

    // Created before the popup so that the popup, a later child of the same canvas, lies over it.
    Image& panel = Object::CreateUi("Panel", &canvas).AddComponent<Image>();
    panel.rect().Stretch();
    // Must precede FadeIn, which takes its starting alpha from this colour.
    panel.color = {0, 0, 0, kFirstDimming};

    UIViewPop& popup = prefab->Instantiate<UIViewPop>(&canvas);
    scene.listPopup.emplace_back(&popup);
    open_.push_back({&popup, &panel, FadeIn(panel)});
    Input::main().ScreenShown();
    return &popup;
}

void PopUpManager::ClosePopup(UIViewPop& popup) {
    LOG_DEBUG("ClosePopup 1");
    const auto found = std::ranges::find_if(open_, [&](const Entry& entry) { return entry.popup == &popup; });
    // A popup that is not listed, or was already closed, does not reach the close handler.
    if (found == open_.end()) return;
    LOG_DEBUG("ClosePopup 2");
    // Otherwise the fade-in and the fade-out would both write the panel's alpha.
    found->fade.Kill();
    if (found->panel) FadeOut(*found->panel);
    LOG_DEBUG("ClosePopup 3");
    open_.erase(found);
    std::erase(AppSceneBase::main()->listPopup, &popup);
    LOG_DEBUG("ClosePopup 4");
    // Called last, when both lists no longer hold the popup, so the handler may open or close
    // others.
    onClose_(popup);
    LOG_DEBUG("ClosePopup end");
}

void PopUpManager::ShowPannl(bool show) {
    if (!open_.empty() && open_.back().panel) open_.back().panel->object().SetActive(show);
}

void PopUpManager::OnCloseAll() {
    for (const Entry& entry : open_) {
        if (entry.panel) entry.panel->object().Destroy();
    }
    // Entries whose popup still exists stay, so ClosePopup can find them later and call the
    // handler.
    std::erase_if(open_, [](const Entry& entry) { return !entry.popup; });
}

}  // namespace pintu
