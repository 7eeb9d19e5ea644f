#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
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

    /// The most values that an answer from outside may hold, and that an element of a list read by ParseList may hold:
    /// far more than any that the game reads, and few enough that their document costs a few megabytes at most.
    static constexpr size_t kMostAnswerValues = 20'000;
    /// The longest answer from outside, other than a list, that is read: the longest that the game reads is a few
    /// kilobytes, and a longer one would hold up the frame that reads it.
    static constexpr size_t kLongestAnswer = size_t{1} << 20;
    /// The most characters of a string that an element read by ParseList keeps: more than any value of a list needs,
    /// so that each reader can tell a string that was cut by its length alone.
    static constexpr size_t kLongestListText = 8192;
    /// The longest that an element read by ParseList may be once its strings are cut: an entry of the game's lists is
    /// well under a kilobyte.
    static constexpr size_t kLargestListEntry = size_t{256} << 10;

    /// None, after an error in the log that names `source`, when the text is not JSON or nests absurdly deep.
    static Json Parse(std::string_view text, std::string_view source);
    /// The same, but when the text is not JSON nothing is logged: `fault` says what is wrong and where, as
    /// "not valid JSON: error at line 3, column 7".
    static Json ParseQuietly(std::string_view text, std::string& fault);
    /// The same for an answer from outside, whose size is not ours to choose: also none, after an error, when it holds
    /// more than kMostAnswerValues values, which a quick pass over the text counts before anything is built, or is
    /// longer than kLongestAnswer.
    static Json ParseAnswer(std::string_view text, std::string_view source);
    /// Reads the array under `key` of the document's object, one element at a time, without building the document:
    /// `onEntry` is given each element until it answers false, and the rest are only counted. Each string of an
    /// element is cut to kLongestListText characters. An element is given as none when it holds more than
    /// kMostAnswerValues values, is longer than kLargestListEntry or cannot be read (a number out of range, text that
    /// is not UTF-8), and the list goes on. Answers how many elements the array has; none, after an error, when the
    /// text is not JSON or has no such array.
    static std::optional<size_t> ParseList(std::string_view text, std::string_view source, std::string_view key,
                                           const std::function<bool(const Json&)>& onEntry);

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
