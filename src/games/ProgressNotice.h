#pragma once

#include "engine/scene/Component.h"

namespace pintu {

/// Tells the player, once in a run, that progress may not be kept: the file that keeps it could not be read, or a
/// save of it failed. It waits until no popup is open, so that it never stands in for a question that a screen asked.
class ProgressNotice : public Component {
public:
    static constexpr const char* kTopic = "PROGRESS_NOT_KEPT";

protected:
    void OnFrame() override;
};

}  // namespace pintu
