#pragma once

#include "engine/scene/Component.h"

namespace pintu {

/// Makes the Button on its object click audibly.
class ClickSound : public Component {
protected:
    void OnCreate() override;
};

}  // namespace pintu
