#pragma once

#include <string>

#include "engine/scene/PrefabNode.h"

namespace pintu {

/// Reads a template file, and those nested in it, into one tree of nodes. Throws a TemplateError on what it cannot use.
class PrefabReader {
public:
    PrefabNode Read(const Json& root);

private:
    PrefabNode ReadNode(const Json& json, PrefabNode::Scope scope);
    PrefabNode ReadNested(const std::string& path);
    void Apply(PrefabNode& node, const Json& json, PrefabNode::Scope scope);

    PrefabNode::Scope lastScope_ = 0;
    int depth_ = 0;
    int nodeCount_ = 0;
};

}  // namespace pintu
