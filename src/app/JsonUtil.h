#pragma once

#include "engine/core/Json.h"

namespace pintu {

/// Typed values of a JSON object, with defaults. A value of the wrong type counts as absent.
class JsonUtil {
public:
    static bool ContainsKey(const Json& node, std::string_view key) { return node.Has(key); }
    static Json GetJsonData(const Json& node, std::string_view key) { return node[key]; }
    static bool GetBool(const Json& node, std::string_view key, bool def) { return node[key].Bool(def); }
    static int GetInt(const Json& node, std::string_view key, int def) { return node[key].Int(def); }
    static std::string GetString(const Json& node, std::string_view key, std::string_view def) {
        return node[key].String(def);
    }
};

}  // namespace pintu
