#pragma once

#include "engine/scene/Component.h"

namespace pintu {

class Text;

/// Shows the frame rate in red at the top of the screen. It keeps the loop awake, or there would be nothing to count.
class ShowFPS : public Component {
public:
    static void Describe(Fields<ShowFPS>& fields);

    float fpsMeasuringDelta = 2;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Handle<Object> overlay_;
    Handle<Text> text_;
    double countingSince_ = 0;
    int frames_ = 0;
};

}  // namespace pintu
