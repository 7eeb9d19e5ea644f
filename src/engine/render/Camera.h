#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pintu {

/// Looks along +z from its object and shows the world on the screen.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);
    /// The first active camera of the scene.
    static Camera* First();

    /// From the world to clip space, for a view of that width divided by its height.
    Matrix ViewProjection(float aspect) const;
    /// z is the distance in front of the camera, both ways.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    bool orthographic = true;
    /// Half the visible height, in world units.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view, in degrees.
    float fieldOfView = 60;
    Color backgroundColor = Color::Black();
    /// When not empty, only objects of this layer are seen.
    std::string onlyLayer;
};

}  // namespace pintu
