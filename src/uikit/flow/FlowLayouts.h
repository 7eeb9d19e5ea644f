#pragma once

#include "uikit/flow/CollectionViewLayout.h"

namespace pintu {

/// The current cell faces the viewer and the others stand turned to both sides; in portrait, above and below.
class CoverFlowLayout : public CollectionViewLayout {
public:
    static void Describe(Fields<CoverFlowLayout>& fields);

    bool IndexWrap() const override { return m_wrap; }
    Vector3 Position(float indexOffset, int cellIndex) const override;
    Vector3 EulerAngle(float indexOffset, int cellIndex) const override;

    float m_sideGaps = 0.2f;
    float m_centralGap = 1;
    float m_sideDepth = 0;
    float m_centralDepth = 1;
    float m_sideAngles = 90;
    bool m_wrap = false;
};

/// The cells stand on an ellipse, with the current one in front.
class CarouselFlowLayout : public CollectionViewLayout {
public:
    static void Describe(Fields<CarouselFlowLayout>& fields);

    bool IndexWrap() const override { return true; }
    Vector3 Position(float indexOffset, int cellIndex) const override;

    float m_width = 10;
    float m_depth = 10;
    /// From one cell to the next, in radians.
    double Angle = 0;

protected:
    void PreLayout(const Items& data, const Cells& cells) override;
};

/// All cells lie in one stack.
class DepthFlowLayout : public CollectionViewLayout {
public:
    static void Describe(Fields<DepthFlowLayout>& fields);

    bool IndexWrap() const override { return m_wrap; }
    Vector3 Position(float, int) const override { return Vector3(0); }

    bool m_wrap = false;
};

}  // namespace pintu
