#pragma once

#include <any>
#include <array>

#include "engine/core/Callback.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace pintu {

/// A world object that shows one item of a collection view, and rests in the pool between items.
class iCollectionViewCell : public Component, public PressReceiver {
public:
    struct Pose {
        Vector3 position;
        Vector3 angles;
        Vector3 scale;
    };

    /// The key of the cell's pool.
    virtual std::string NibName() const = 0;
    virtual void SetData(std::any data) { Data = std::move(data); }

    /// Takes the cell out of the pool and under `owner`, or puts it back.
    void SetActive(bool active, Object* owner);
    virtual void OnCellDestroy();
    virtual void OnCellReuse();

    void OnClick() { OnClickEvent(*this); }
    void OnPointerClick(const PointerEvent& event) override;

    void JumpTo(const Pose& pose);
    void GlideTo(const Pose& pose, float seconds);
    /// Goes one frame's share of the way, for a goal that keeps moving.
    void Follow(const Pose& pose, float seconds);

    Callback<iCollectionViewCell&> OnClickEvent;
    int Index = 0;
    /// The next layout places it without a glide.
    bool Snap = false;
    /// How far its item was from the current one at the last layout.
    float FlowIndexOffset = 0;
    /// In use, not resting in the pool.
    bool IsActive = false;
    std::any Data;

private:
    void StopTweens();

    std::array<Tween, 3> tweens_;
};

}  // namespace pintu
