#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pintu {

class SpriteRenderer;

/// The base of the components that place or size an object, or its children. They take anchors and pivots to be at the
/// centres, and keep nothing between runs: laying out twice gives what laying out once gave.
class LayOutBase : public Component {
public:
    enum class Align {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        CENTER,
        UP_LEFT,
        UP_RIGHT,
        DOWN_LEFT,
        DOWN_RIGHT,
        Horizontal,
        Vertical,
        SAME_POSTION
    };
    enum class DispLayVertical { TOP_TO_BOTTOM, BOTTOM_TO_TOP };
    enum class DispLayHorizontal { LEFT_TO_RIGHT, RIGHT_TO_LEFT };

    static void Describe(Fields<LayOutBase>& fields);

    /// Does the component's work, unless it is switched off or meant for the other orientation.
    void LayOut();

    bool Enable() const;
    bool IsUseLandscape() const;
    int GetChildCount(bool includeHide) const;
    /// A sprite object is placed and measured in world units.
    bool IsSprite() const;
    static SpriteRenderer* GetSpriteRenderer(const Object& obj);

    DispLayVertical dispLayVertical = DispLayVertical::TOP_TO_BOTTOM;
    DispLayHorizontal dispLayHorizontal = DispLayHorizontal::LEFT_TO_RIGHT;
    bool enableLayout = true;
    /// Inactive children keep their place in a row, a column or a grid.
    bool enableHide = true;
    bool enableLandscape = false;
    /// Leaves room for the banner at the bottom of the screen.
    bool enableOffsetAdBanner = false;
    bool isOnlyForLandscape = false;
    bool isOnlyForPortrait = false;
    Vector2 space{0};
    Align align = Align::CENTER;
    Align alignX = Align::CENTER;
    Align alignY = Align::CENTER;

protected:
    /// The work itself. It runs only when enabled, and on an object with a rectangle.
    virtual void Apply() = 0;
    void OnCreate() override { LayOut(); }
    void OnStart() override { LayOut(); }

    /// What a property's setter does.
    template <class Value>
    void Change(Value& field, Value value) {
        field = value;
        LayOut();
    }
    /// The room to leave for the banner, in the object's units; 0 without `enableOffsetAdBanner`.
    float bannerOffset() const;
    const UiRect* parentRect() const;
    static const char* NameOf(Align value);
};

/// That layout, acting only while the screen is in landscape: a template may carry one for each orientation.
template <class Layout>
class LandscapeOnly : public Layout {
public:
    LandscapeOnly() { this->isOnlyForLandscape = true; }
};

/// That layout, acting only while the screen is in portrait.
template <class Layout>
class PortraitOnly : public Layout {
public:
    PortraitOnly() { this->isOnlyForPortrait = true; }
};

/// Takes its object out of the row, column or grid of its parent.
class LayOutElement : public Component {
public:
    static void Describe(Fields<LayOutElement>& fields);

    bool ignoreLayout = false;
};

}  // namespace pintu
