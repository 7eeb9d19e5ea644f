#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pintu {

/// Makes a world object touchable. The canvases come first; among colliders the smallest distance wins, then the one
/// nearest the camera, then the one drawn last.
class Collider : public Component {
public:
    /// How far a point, in the object's own coordinates, is from the shape, in world units: 0 on it, none when the
    /// touch is not meant for it.
    virtual std::optional<float> DistanceTo(Vector2 localPoint) const = 0;
};

/// A touchable rectangle.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);
    std::optional<float> DistanceTo(Vector2 localPoint) const override;

    Vector2 center{0};
    Vector2 size{1};
    /// When set, it answers for the points inside the box: for shapes that do not fill it.
    std::function<std::optional<float>(Vector2 localPoint)> refine;
};

/// Touchable wherever the mesh of the MeshRenderer on the same object is.
class MeshCollider : public Collider {
public:
    std::optional<float> DistanceTo(Vector2 localPoint) const override;
};

}  // namespace pintu
