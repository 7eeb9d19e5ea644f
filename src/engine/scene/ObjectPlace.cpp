// The half of Object that says where it is.

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/Object.h"

namespace pintu {

// With a rectangle, an anchor point of (100, 50) and an anchoredPosition of (10, -20) give x 110
// and y 30.
Vector3 Object::localPosition() const {
    return rect_ ? Vector3(rect_->anchorPoint() + rect_->anchoredPosition, localPosition_.z) : localPosition_;
}

void Object::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    // The inverse of localPosition: the anchor point is subtracted, so that reading the position
    // back gives the same x and y.
    if (rect_) rect_->anchoredPosition = Vector2(position) - rect_->anchorPoint();
}

void Object::SetPosition(Vector3 position) {
    SetLocalPosition(parent() ? parent()->WorldToLocal(position) : position);
}

Vector3 Object::worldScale() const {
    return parent() ? parent()->worldScale() * localScale_ : localScale_;
}

Matrix Object::localToParent() const {
    Matrix matrix = glm::translate(Matrix(1), localPosition());
    if (localRotation_ != Vector3(0)) {
        const Vector3 angles = glm::radians(localRotation_);
        // Each call multiplies on the right, so a point is scaled first, then turned about z, x
        // and y, and moved last.
        matrix = glm::rotate(matrix, angles.y, {0, 1, 0});
        matrix = glm::rotate(matrix, angles.x, {1, 0, 0});
        matrix = glm::rotate(matrix, angles.z, {0, 0, 1});
    }
    return glm::scale(matrix, localScale_);
}

Matrix Object::localToWorld() const {
    return parent() ? parent()->localToWorld() * localToParent() : localToParent();
}

Vector3 Object::WorldToLocal(Vector3 point) const {
    const Matrix matrix = localToWorld();
    // One axis scaled to 0 is enough to leave the matrix without an inverse.
    return glm::determinant(matrix) == 0 ? Vector3(0) : TransformPoint(glm::inverse(matrix), point);
}

void Object::SetParentKeepingWorld(Object* parent) {
    // Both world values must be read before SetParent changes what they are computed from.
    const Vector3 worldPosition = position();
    const Vector3 scale = worldScale();
    SetParent(parent);
    const Vector3 parentScale = parent ? parent->worldScale() : Vector3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the parent's
        // scale is 0, the old local value stays.
        if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
    }
    SetPosition(worldPosition);
}

UiRect& Object::AddRect() {
    if (!rect_) {
        rect_.emplace(*this);
        // Turns the stored x and y into an anchoredPosition, so the object does not jump when it
        // gains its rectangle.
        SetLocalPosition(localPosition_);
    }
    return *rect_;
}

}  // namespace pintu
