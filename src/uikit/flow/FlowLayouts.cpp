#include "uikit/flow/FlowLayouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Device.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(CoverFlowLayout, CollectionViewLayout);
PINTU_COMPONENT(CarouselFlowLayout, CollectionViewLayout);
PINTU_COMPONENT(DepthFlowLayout, CollectionViewLayout);

void CoverFlowLayout::Describe(Fields<CoverFlowLayout>& fields) {
    fields.Field("m_sideGaps", &CoverFlowLayout::m_sideGaps)
        .Field("m_centralGap", &CoverFlowLayout::m_centralGap)
        .Field("m_sideDepth", &CoverFlowLayout::m_sideDepth)
        .Field("m_centralDepth", &CoverFlowLayout::m_centralDepth)
        .Field("m_sideAngles", &CoverFlowLayout::m_sideAngles)
        .Field("m_wrap", &CoverFlowLayout::m_wrap);
}

Vector3 CoverFlowLayout::Position(float indexOffset, int) const {
    const float distance = std::abs(indexOffset);
    const float along =
        distance < 1 ? m_centralGap * indexOffset : m_sideGaps * indexOffset + Sign(indexOffset) * m_centralGap;
    const float depth = std::lerp(m_centralDepth, m_sideDepth, std::min(distance, 1.f));
    return Device::main().isLandscape() ? Vector3(along, 0, depth) : Vector3(0, along, depth);
}

Vector3 CoverFlowLayout::EulerAngle(float indexOffset, int) const {
    const float angle = m_sideAngles * std::clamp(indexOffset, -1.f, 1.f);
    return Device::main().isLandscape() ? Vector3(0, angle, 0) : Vector3(angle, 0, 0);
}

void CarouselFlowLayout::Describe(Fields<CarouselFlowLayout>& fields) {
    fields.Field("m_width", &CarouselFlowLayout::m_width).Field("m_depth", &CarouselFlowLayout::m_depth);
}

void CarouselFlowLayout::PreLayout(const Items&, const Cells& cells) {
    const int count = std::min(static_cast<int>(cells.size()), TotalCellsNeeded());
    Angle = count > 0 ? 2 * std::numbers::pi / (count + count / 3 + count % 2) : 0;
}

Vector3 CarouselFlowLayout::Position(float indexOffset, int) const {
    const double turn = Angle * indexOffset;
    return {std::sin(turn) * m_width, 0, m_depth - std::cos(turn) * m_depth};
}

void DepthFlowLayout::Describe(Fields<DepthFlowLayout>& fields) {
    fields.Field("m_wrap", &DepthFlowLayout::m_wrap);
}

}  // namespace pintu
