#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Object.h"

namespace pintu {

/// Something that advances frame by frame once it is run, and then starts over or removes itself.
class ActionBase : public Component {
public:
    static void Describe(Fields<ActionBase>& fields);

    void Run();
    void Pause() { isPaused = true; }
    /// From the first step until the action finishes.
    bool isRunning() const { return isRunning_; }

    Handle<Object> target;
    /// Progress, from 0 to 1.
    float percentage = 0;
    float duration = 0;
    bool isLoop = false;
    bool isPaused = true;
    /// Given the action's object; never called while it loops.
    Callback<Object&> callbackComplete;

protected:
    virtual void InitAction() {}
    virtual void UpdateAction() = 0;
    virtual void OnActionComplete() {}
    void OnFinish();
    void ShowTarget(bool isShown);

    void OnCreate() override { InitAction(); }
    void OnFrame() override;

    /// Whether progress follows time. An action that counts for itself calls OnFinish.
    bool isUpdateByPercent = true;

private:
    void UpdatePercentage();

    float runningTime_ = 0;
    bool isRunning_ = false;
};

}  // namespace pintu
