#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pintu {

/// A read-only node of a JSON document, which it keeps alive. Nothing here throws: a missing key gives a node that is
/// none, and a value of the wrong type counts as absent. (To write JSON, use nlohmann::ordered_json directly.)
class Json {
public:
    Json() = default;

    /// None, after an error in the log that names `source`, when the text is not JSON or nests absurdly deep.
    static Json Parse(std::string_view text, std::string_view source);

    explicit operator bool() const { return node_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view key) const;
    Json At(size_t index) const;
    bool Has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    /// The number of elements of an array or members of an object.
    size_t size() const;
    /// The elements of an array.
    std::vector<Json> items() const;
    /// The members of an object, in file order.
    std::vector<std::pair<std::string, Json>> members() const;

    std::optional<std::string> AsString() const;
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;

    std::string String(std::string_view fallback = {}) const { return AsString().value_or(std::string(fallback)); }
    bool Bool(bool fallback = false) const { return AsBool().value_or(fallback); }
    int Int(int fallback = 0) const;
    float Float(float fallback = 0) const;

    /// The node as compact JSON text.
    std::string Dump() const;

private:
    using Node = std::shared_ptr<const nlohmann::ordered_json>;
    explicit Json(Node node) : node_(std::move(node)) {}
    Json Child(const nlohmann::ordered_json& child) const { return Json(Node(node_, &child)); }

    Node node_;
};

}  // namespace pintu
