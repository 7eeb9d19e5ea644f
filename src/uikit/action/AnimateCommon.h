#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Task.h"

namespace pintu {

/// Plays the card flip: `front` turns edge-on, then `back` (which may be the same object) turns to face the viewer.
/// Each half takes `duration`.
class AnimateCommon : public Component {
public:
    /// The first one created in this run.
    static AnimateCommon* main();

    /// About the vertical axis.
    void RunFlipH(Object& front, Object& back, float duration);
    /// About the horizontal axis.
    void RunFlipV(Object& front, Object& back, float duration);

    /// The flip itself, for a routine that wants to know when the second half begins.
    static Task<> Flip(Handle<Object> front, Handle<Object> back, float duration, bool horizontal);

protected:
    void OnCreate() override;
};

}  // namespace pintu
