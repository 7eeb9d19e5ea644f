#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace pintu {

/// Plays named key-frame animations of scale and alpha that its template declares.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    /// Replaces whatever plays; does nothing for a name that the template does not declare.
    void Play(std::string_view state);
};

}  // namespace pintu
