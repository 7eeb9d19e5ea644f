/*
 * Stands in front of each layout's Apply and supplies the measurements that layouts share. LayOut
 * checks the switches, the screen's orientation and the object's rectangle before it hands over to
 * the subclass. Apply may therefore use its own rectangle unchecked, but has to test the parent's,
 * which can be missing.
 */
#include "uikit/layout/LayOutBase.h"

#include "app/BannerHeights.h"
#include "app/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"
#include "uikit/widget/UISprite.h"

namespace pintu {
namespace {

// The order must match Align, because NameOf uses the enum value as an index into this list. A
// value added to one has to be added to the other at the same place.
std::vector<const char*> AlignNames() {
    return {"UP",       "DOWN",      "LEFT",       "RIGHT",      "CENTER",   "UP_LEFT",
            "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT", "Horizontal", "Vertical", "SAME_POSTION"};
}

}  // namespace

PINTU_COMPONENT(LayOutBase, Component);
PINTU_COMPONENT(LayOutElement, Component);

void LayOutBase::Describe(Fields<LayOutBase>& fields) {
    fields.Enum("dispLayVertical", &LayOutBase::dispLayVertical, {"TOP_TO_BOTTOM", "BOTTOM_TO_TOP"})
        .Enum("dispLayHorizontal", &LayOutBase::dispLayHorizontal, {"LEFT_TO_RIGHT", "RIGHT_TO_LEFT"})
        .Field("enableLayout", &LayOutBase::enableLayout)
        .Field("enableHide", &LayOutBase::enableHide)
        .Field("enableLandscape", &LayOutBase::enableLandscape)
        .Field("enableOffsetAdBanner", &LayOutBase::enableOffsetAdBanner)
        .Field("isOnlyForLandscape", &LayOutBase::isOnlyForLandscape)
        .Field("isOnlyForPortrait", &LayOutBase::isOnlyForPortrait)
        .Field("space", &LayOutBase::space)
        .Enum("align", &LayOutBase::align, AlignNames())
        .Enum("alignX", &LayOutBase::alignX, AlignNames())
        .Enum("alignY", &LayOutBase::alignY, AlignNames());
}

void LayOutElement::Describe(Fields<LayOutElement>& fields) {
    fields.Field("ignoreLayout", &LayOutElement::ignoreLayout);
}

void LayOutBase::LayOut() {
    if (Enable() && object().rect()) Apply();
}

bool LayOutBase::Enable() const {
    // Each flag blocks the opposite orientation, so setting both stops the layout in portrait and
    // landscape alike. `enableLandscape` has no say here.
    return enableLayout && !(Device::main().isLandscape() ? isOnlyForPortrait : isOnlyForLandscape);
}

bool LayOutBase::IsUseLandscape() const {
    return enableLandscape && Device::main().isLandscape();
}

int LayOutBase::GetChildCount(bool includeHide) const {
    return LayOutUtil::GetChildCount(object(), includeHide);
}

bool LayOutBase::IsSprite() const {
    return object().GetComponent<UISprite>() || object().GetComponent<SpriteRenderer>();
}

// With a UISprite the renderer is looked up on its `objSp` alone. There is no fallback to `obj`,
// so the answer is null when that object is gone.
SpriteRenderer* LayOutBase::GetSpriteRenderer(const Object& obj) {
    const UISprite* view = obj.GetComponent<UISprite>();
    const Object* holder = view ? view->objSp.get() : &obj;
    return holder ? holder->GetComponent<SpriteRenderer>() : nullptr;
}

float LayOutBase::bannerOffset() const {
    if (!enableOffsetAdBanner) return 0;
    // The two heights are in different units, world for sprite objects and canvas for the rest, so
    // the choice has to agree with how the object is placed.
    return IsSprite() ? BannerHeights::main().heightAdWorld() : BannerHeights::main().heightAdCanvas();
}

// Null for an object without a parent as well as for a parent without a rectangle.
const UiRect* LayOutBase::parentRect() const {
    return object().parent() ? object().parent()->rect() : nullptr;
}

const char* LayOutBase::NameOf(Align value) {
    return AlignNames().at(static_cast<size_t>(value));
}

}  // namespace pintu
