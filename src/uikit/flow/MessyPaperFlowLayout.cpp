#include "uikit/flow/MessyPaperFlowLayout.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/scene/Fields.h"

namespace pintu {
namespace {

constexpr float kSheetThickness = 0.001f;

}  // namespace

PINTU_COMPONENT(MessyPaperFlowLayout, CollectionViewLayout);

void MessyPaperFlowLayout::Describe(Fields<MessyPaperFlowLayout>& fields) {
    fields.Field("m_positionOffsetScale", &MessyPaperFlowLayout::m_positionOffsetScale)
        .Field("m_rotationOffsetScale", &MessyPaperFlowLayout::m_rotationOffsetScale)
        .Field("m_leftPosition", &MessyPaperFlowLayout::m_leftPosition)
        .Field("m_rightPosition", &MessyPaperFlowLayout::m_rightPosition)
        .Field("m_centralPosition", &MessyPaperFlowLayout::m_centralPosition);
}

void MessyPaperFlowLayout::PreLayout(const Items& data, const Cells&) {
    if (data.size() == mess_.size() && !ReRandom) return;
    ReRandom = false;
    mess_.assign(data.size(), {});

    std::mt19937 random(0);  // Not the run's source of chance: the piles must always look the same.
    std::uniform_real_distribution<float> fraction;
    const int reach = static_cast<int>(std::abs(m_rotationOffsetScale) / 2);
    for (auto& piles : mess_) {
        for (Mess& mess : piles)
            mess.shift = Vector3{fraction(random), fraction(random), fraction(random)} * m_positionOffsetScale;
        if (std::abs(m_rotationOffsetScale) <= 2) continue;
        for (Mess& mess : piles)
            mess.angle = static_cast<float>(std::uniform_int_distribution(-reach, reach - 1)(random));
    }
}

Vector3 MessyPaperFlowLayout::Position(float indexOffset, int cellIndex) const {
    const float distance = std::abs(indexOffset);
    const Vector3 pile = (indexOffset > 0 ? m_rightPosition : m_leftPosition) + MessOf(indexOffset, cellIndex).shift;
    if (distance >= 1) return {pile.x, pile.y, kSheetThickness * distance};
    return glm::mix(m_centralPosition, Vector3(Sign(indexOffset) * std::abs(pile.x), pile.y, kSheetThickness),
                    distance);
}

Vector3 MessyPaperFlowLayout::EulerAngle(float indexOffset, int cellIndex) const {
    return {0, 0, MessOf(indexOffset, cellIndex).angle * std::min(std::abs(indexOffset), 1.f)};
}

}  // namespace pintu
