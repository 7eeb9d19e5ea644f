#pragma once

#include "uikit/flow/CollectionViewLayout.h"

namespace pintu {

/// The current cell lies between two untidy piles: the items before it, and those after. The mess is the same in every
/// run.
class MessyPaperFlowLayout : public CollectionViewLayout {
public:
    static void Describe(Fields<MessyPaperFlowLayout>& fields);

    Vector3 Position(float indexOffset, int cellIndex) const override;
    Vector3 EulerAngle(float indexOffset, int cellIndex) const override;

    Vector3 m_positionOffsetScale{1};
    float m_rotationOffsetScale = 20;
    Vector3 m_leftPosition{0};
    Vector3 m_rightPosition{0};
    Vector3 m_centralPosition{0};
    /// Draws the mess again at the next layout, after a change of the scales.
    bool ReRandom = false;

protected:
    void PreLayout(const Items& data, const Cells& cells) override;

private:
    /// How one item lies on one pile.
    struct Mess {
        Vector3 shift{0};
        float angle = 0;
    };
    const Mess& MessOf(float indexOffset, int cellIndex) const { return mess_.at(cellIndex)[indexOffset > 0 ? 1 : 0]; }

    std::vector<std::array<Mess, 2>> mess_;  // For each item: left, right.
};

}  // namespace pintu
