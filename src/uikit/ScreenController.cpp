/*
 * Picks the first usable template from a list of names, and gives a page without a view a way
 * back. Names are tried in order, and null is returned when none will do.
 */
#include "uikit/ScreenController.h"

#include <fmt/ranges.h>

#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "uikit/UIScreen.h"

namespace pintu {

PrefabPtr LoadFirstTemplate(const std::vector<std::string>& names) {
    return LoadFirstTemplate(
        names, [](const Prefab&) { return true; }, "");
}

PrefabPtr LoadFirstTemplate(const std::vector<std::string>& names, const std::function<bool(const Prefab&)>& fits,
                            std::string_view what) {
    PrefabCache& cache = PrefabCache::main();
    for (const std::string& name : names) {
        PrefabPtr prefab = Contains(name, "/") ? cache.Load(name) : cache.LoadByKey(name);
        if (prefab && fits(*prefab)) return prefab;
        if (prefab) LOG_ERROR("the template {} for {} carries no {}", prefab->path(), name, what);
    }
    LOG_ERROR("there is no template {}", fmt::join(names, " or "));
    return nullptr;
}

void OfferWayBack(UIViewController& page) {
    NaviViewController* stack = page.naviController;
    // Just the shown page with another beneath it qualifies; from a lone page there is nowhere to
    // go back to.
    if (!stack || stack->rootController != &page || stack->listController.size() < 2) return;
    stack->HideNavibar(false);
    // This otherwise empty view receives Back and pops the page through its controller.
    Object::CreateUi("WayBack", page.objController).AddComponent<UIScreen>().SetController(&page);
}

}  // namespace pintu
