#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/scene/Prefab.h"
#include "uikit/NaviViewController.h"
#include "uikit/PopViewController.h"

namespace pintu {

/// The first of the templates that exists. A name with a "/" is a path, any other a key of the template table.
PrefabPtr LoadFirstTemplate(const std::vector<std::string>& names);
/// The same, of those whose root `fits`, which is named `what` in the log.
PrefabPtr LoadFirstTemplate(const std::vector<std::string>& names, const std::function<bool(const Prefab&)>& fits,
                            std::string_view what);
/// The first that exists and whose root carries T, so that `Instantiate<T>` is safe. A damaged template table may name
/// another view's template; that one is passed over, after an error, as a missing one is.
template <class T>
PrefabPtr LoadFirstTemplate(const std::vector<std::string>& names) {
    return LoadFirstTemplate(
        names, [](const Prefab& prefab) { return prefab.Has<T>(); }, ClassName(typeid(T)));
}

/// Keeps a page that has no view from becoming a dead end: the stack's own bar and the Back key lead out of it.
void OfferWayBack(UIViewController& page);

/// A controller whose main view comes from a template: it loads it, builds it and lays it out.
///
///     class AboutViewController : public OverlayController<UIAbout> {
///     public:
///         static AboutViewController& main() { return RunLocal<AboutViewController>(); }
///         AboutViewController() : ScreenController({"App/Prefab/About/UIAbout", "Prefab/About/UIAbout"}) {}
///     };
template <class View, class Base>
class ScreenController : public Base {
public:
    /// See LoadFirstTemplate for the names.
    explicit ScreenController(std::initializer_list<std::string> names) : templateNames(names) {}

    /// An override calls this first; `ui` is then there, unless the template is missing, which is logged.
    void ViewDidLoad() override {
        Base::ViewDidLoad();
        CreateUI();
    }

    /// Builds the main view from the first template that exists; a page of a stack shows its own bar, if any. A screen
    /// that hands its view more overrides this and calls it first.
    virtual void CreateUI() {
        if (this->naviController) this->naviController->HideNavibar(true);
        prefab_ = LoadFirstTemplate<View>(templateNames);
        if (!prefab_) return OfferWayBack(*this);
        ui = &prefab_->template Instantiate<View>(this->objController.get());
        ui->SetController(this);
    }

    void LayOutView() override {
        Base::LayOutView();
        if (!ui) return;
        Base::ClonePrefabRectTransform(prefab_->root(), ui->object());
        ui->LayOut();
    }

    /// The main view, while the screen is shown.
    Handle<View> ui;

protected:
    /// Read at each build, so a screen that chooses its template may change them before it calls ViewDidLoad.
    std::vector<std::string> templateNames;

private:
    PrefabPtr prefab_;
};

/// A root screen, or a page of a navigation stack.
template <class View>
using PageController = ScreenController<View, UIViewController>;

/// A screen shown over another one.
template <class View>
using OverlayController = ScreenController<View, PopViewController>;

}  // namespace pintu
