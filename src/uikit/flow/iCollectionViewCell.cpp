#include "uikit/flow/iCollectionViewCell.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "uikit/flow/CellPoolService.h"

namespace pintu {
namespace {

bool Differs(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) >= 1e-10f;
}

}  // namespace

PINTU_COMPONENT(iCollectionViewCell, Component);

void iCollectionViewCell::SetActive(bool active, Object* owner) {
    if (!active) return OnCellDestroy();
    if (owner) object().SetParent(owner);
    OnCellReuse();
}

void iCollectionViewCell::OnCellDestroy() {
    StopTweens();
    IsActive = false;
    Data.reset();
    OnClickEvent = nullptr;
    Index = 0;
    FlowIndexOffset = 0;
    if (CellPoolService* pool = CellPoolService::Instance()) object().SetParent(&pool->object());
    object().SetActive(false);
}

void iCollectionViewCell::OnCellReuse() {
    IsActive = true;
    object().SetActive(true);
}

void iCollectionViewCell::OnPointerClick(const PointerEvent&) {
    LOG_DEBUG("OnMouseUpAsButton Enter");
    OnClick();
}

void iCollectionViewCell::StopTweens() {
    for (Tween& tween : tweens_) tween.Kill();
}

void iCollectionViewCell::JumpTo(const Pose& pose) {
    StopTweens();
    object().SetPosition(pose.position);
    object().SetLocalRotation(pose.angles);
    object().SetLocalScale(pose.scale);
}

void iCollectionViewCell::GlideTo(const Pose& pose, float seconds) {
    StopTweens();
    Object& own = object();
    if (Differs(own.position(), pose.position)) tweens_[0] = Tween::Move(own, pose.position, seconds, Ease::OutCubic);
    if (Differs(own.localRotation(), pose.angles))
        tweens_[1] = Tween::Rotate(own, pose.angles, seconds, Ease::OutCubic);
    if (Differs(own.localScale(), pose.scale)) tweens_[2] = Tween::Scale(own, pose.scale, seconds, Ease::OutCubic);
}

void iCollectionViewCell::Follow(const Pose& pose, float seconds) {
    constexpr float kCatchUp = 10;  // After `seconds`, next to nothing of the way is left.
    const float share = seconds > 0 ? std::min(Clock::main().deltaTime() * kCatchUp / seconds, 1.f) : 1;
    const Object& own = object();
    JumpTo({glm::mix(own.position(), pose.position, share), glm::mix(own.localRotation(), pose.angles, share),
            glm::mix(own.localScale(), pose.scale, share)});
}

}  // namespace pintu
