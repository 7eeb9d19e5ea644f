#pragma once

#include "engine/scene/Component.h"

namespace pintu {

/// The scene root's share receiver. It only makes itself known.
class ShareCommon : public Component {
public:
    /// The first one created.
    static ShareCommon* main();

protected:
    void OnCreate() override;
};

}  // namespace pintu
