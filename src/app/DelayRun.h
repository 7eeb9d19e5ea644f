#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Task.h"

namespace pintu {

/// A routine that runs an action later, and a button handler that tries it out.
class DelayRun : public Component {
public:
    static void Describe(Fields<DelayRun>& fields);

    static Task<> Run(std::function<void()> action, double delaySeconds);
    void OnClick();
};

}  // namespace pintu
