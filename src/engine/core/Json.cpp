#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace pintu {
namespace {

constexpr int kDeepest = 128;

/// What one pass over the text, much quicker than parsing it, learns of its structure.
struct Shape {
    int deepest = 0;
    /// Commas and colons: at least the number of values less one.
    size_t separators = 0;
};

Shape ShapeOf(std::string_view text) {
    Shape shape;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString && c == '\\') ++i;
        if (inString) continue;
        if (c == '[' || c == '{') shape.deepest = std::max(shape.deepest, ++depth);
        if (c == ']' || c == '}') --depth;
        if (c == ',' || c == ':') ++shape.separators;
    }
    return shape;
}

using Document = nlohmann::ordered_json;
using Event = Document::parse_event_t;
/// Told of each value as the parser reads it, and of each key; answers whether the value is to be kept. The depth of
/// the root is 0, that of its members and their keys 1.
using Keeper = Document::parser_callback_t;

bool StartsValue(Event event) {
    return event == Event::object_start || event == Event::array_start || event == Event::value;
}

/// Where the parser stopped, as an editor counts: lines and columns from 1.
std::string PlaceOf(std::string_view text, size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    const size_t lineStart = before.rfind('\n');
    const size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", 1 + std::ranges::count(before, '\n'), column);
}

/// None when the text is not JSON, after an error that names `source` in the log, or with what is wrong in `fault`
/// when one is given. What `keep` turns down is read but never built.
std::optional<Document> Read(std::string_view text, std::string_view source, const Keeper& keep,
                             std::string* fault = nullptr) {
    const auto fail = [&](const std::string& what) {
        if (fault) {
            *fault = what;
        } else {
            LOG_ERROR("{} is {}", source, what);
        }
        return std::nullopt;
    };
    // Copying and printing a document recurse, so hostile nesting is refused before it is parsed.
    if (ShapeOf(text).deepest > kDeepest) return fail("not usable JSON: it nests too deep");
    // The parser's own messages quote the text, which may hold a secret, so only the position is told.
    try {
        return Document::parse(text, keep);
    } catch (const nlohmann::json::parse_error& error) {
        return fail("not valid JSON: error at " + PlaceOf(text, error.byte == 0 ? 0 : error.byte - 1));
    } catch (const nlohmann::json::exception&) {
        return fail("not valid JSON: a number is out of range");
    }
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    auto document = Read(text, source, nullptr);
    return document ? Json(std::make_shared<const Document>(std::move(*document))) : Json();
}

Json Json::ParseQuietly(std::string_view text, std::string& fault) {
    auto document = Read(text, {}, nullptr, &fault);
    return document ? Json(std::make_shared<const Document>(std::move(*document))) : Json();
}

Json Json::ParseAnswer(std::string_view text, std::string_view source) {
    // Counted before anything is built: a large answer is refused at the cost of one quick pass.
    if (text.size() > kLongestAnswer) {
        LOG_ERROR("{} is too large to read: it is longer than {} bytes", source, kLongestAnswer);
        return {};
    }
    if (ShapeOf(text).separators >= kMostAnswerValues) {
        LOG_ERROR("{} is too large to read: it holds more than {} values", source, kMostAnswerValues);
        return {};
    }
    return Parse(text, source);
}

std::optional<size_t> Json::ParseList(std::string_view text, std::string_view source, std::string_view key,
                                      const std::function<bool(const Json&)>& onEntry) {
    constexpr int kEntryDepth = 2;
    bool isInList = false, hasList = false, isWanted = true;
    size_t count = 0, valuesInEntry = 0;
    // Each element is built alone, handed on and then dropped; nothing else of the document is built at all.
    const auto keep = [&](int depth, Event event, Document& parsed) {
        if (depth == 0) return true;
        if (depth == 1) {
            if (event == Event::key) {
                isInList = parsed.is_string() && parsed.get_ref<const std::string&>() == key;
                return isInList;
            }
            hasList |= isInList && event == Event::array_start;
            isInList &= event == Event::array_start;
            return isInList;
        }
        if (!isInList) return false;
        if (depth > kEntryDepth) return !StartsValue(event) || ++valuesInEntry <= kMostAnswerValues;
        if (event == Event::object_start || event == Event::array_start) {
            ++count;
            valuesInEntry = 0;
            return isWanted;
        }
        if (event == Event::value) ++count;
        if (event == Event::key || !isWanted) return false;
        const bool isWhole = valuesInEntry <= kMostAnswerValues;
        isWanted = onEntry(isWhole ? Json(std::make_shared<const Document>(std::move(parsed))) : Json());
        return false;
    };
    if (!Read(text, source, keep)) return std::nullopt;
    if (!hasList) {
        LOG_ERROR("{} has no array \"{}\"", source, key);
        return std::nullopt;
    }
    return count;
}

bool Json::isObject() const {
    return node_ && node_->is_object();
}

bool Json::isArray() const {
    return node_ && node_->is_array();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto found = node_->find(key);
    return found == node_->end() ? Json() : Child(*found);
}

Json Json::At(size_t index) const {
    return isArray() && index < node_->size() ? Child((*node_)[index]) : Json();
}

size_t Json::size() const {
    return isArray() || isObject() ? node_->size() : 0;
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (!isArray()) return items;
    for (const auto& item : *node_) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!isObject()) return members;
    for (auto it = node_->begin(); it != node_->end(); ++it) members.emplace_back(it.key(), Child(*it));
    return members;
}

std::optional<std::string> Json::AsString() const {
    if (!node_ || !node_->is_string()) return std::nullopt;
    return node_->get<std::string>();
}

std::optional<bool> Json::AsBool() const {
    if (!node_ || !node_->is_boolean()) return std::nullopt;
    return node_->get<bool>();
}

std::optional<int64_t> Json::AsInteger() const {
    if (!node_ || !node_->is_number_integer()) return std::nullopt;
    if (node_->is_number_unsigned() && !std::in_range<int64_t>(node_->get<uint64_t>())) return std::nullopt;
    return node_->get<int64_t>();
}

std::optional<double> Json::AsNumber() const {
    if (!node_ || !node_->is_number()) return std::nullopt;
    return node_->get<double>();
}

int Json::Int(int fallback) const {
    const auto value = AsInteger();
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Json::Float(float fallback) const {
    const auto value = AsNumber();
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Json::Dump() const {
    return node_ ? node_->dump() : std::string();
}

}  // namespace pintu
