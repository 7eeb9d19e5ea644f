#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace pintu {

/// One object of a template as read from its file, with nested templates already unfolded and overrides applied.
struct PrefabNode {
    /// Stands for one use of one template file. Names are looked up within their own scope first, so a screen's
    /// "textTitle" is not confused with the one inside a nested button.
    using Scope = int;

    struct Setting {
        std::string name;
        Json value;
        Scope scope = 0;
    };
    struct ComponentEntry {
        std::string type;
        std::vector<Setting> fields;
        /// The file that added the component.
        Scope scope = 0;
    };

    std::string name;
    /// The files in which this object stands: the root of a nested template stands in two.
    std::vector<Scope> scopes;
    /// "active", "rect" and the like, in the order in which they are applied.
    std::vector<Setting> properties;
    std::vector<ComponentEntry> components;
    std::vector<PrefabNode> children;
};

}  // namespace pintu
