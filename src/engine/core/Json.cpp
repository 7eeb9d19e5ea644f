#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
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
/// Told of each value as the parser reads it, and of each key; answers whether the value is to be kept. The depth of
/// the root is 0, that of its members and their keys 1.
using Keeper = Document::parser_callback_t;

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

/// Walks JSON text without building anything, checking its structure as it goes. A number or a literal is only
/// delimited here; an element that is built checks it.
struct ListScanner {
    explicit ListScanner(std::string_view json) : text(json) {}

    char Peek() const { return at < text.size() ? text[at] : '\0'; }
    bool AtEnd() {
        Space();
        return at == text.size();
    }
    void Space() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }
    bool Take(char c) {
        Space();
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    /// From its opening quote to past its closing one.
    bool String() {
        if (Peek() != '"') return false;
        for (++at; at < text.size(); ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"') {
                ++at;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') ++at;
        }
        return false;
    }
    bool Value() {
        Space();
        ++values;
        const char c = Peek();
        if (c == '"') return String();
        if (c != '{' && c != '[') {
            const size_t start = at;
            while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                                        text[at] == '+' || text[at] == '.'))
                ++at;
            return at > start;
        }
        if (++depth > kDeepest) return false;
        ++at;
        const char close = c == '{' ? '}' : ']';
        if (!Take(close)) {
            do {
                if (c == '{') {
                    Space();
                    if (!String() || !Take(':')) return false;
                }
                if (!Value()) return false;
            } while (Take(','));
            if (!Take(close)) return false;
        }
        --depth;
        return true;
    }

    std::string_view text;
    size_t at = 0;
    int depth = 0;
    /// Counted by Value, the value itself included.
    size_t values = 0;
};

/// Whether the quoted key, as it stands in the text, is that one.
bool KeyIs(std::string_view quoted, std::string_view key) {
    const std::string_view inner = quoted.substr(1, quoted.size() - 2);
    if (inner.find('\\') == std::string_view::npos) return inner == key;
    const Document decoded = Document::parse(quoted, nullptr, false);
    return decoded.is_string() && decoded.get_ref<const std::string&>() == key;
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

/// The element's text with every string cut to its first Json::kLongestListText characters. A character is counted
/// once however it is written, so a string that was cut still holds at least that many bytes. The cut falls between
/// characters, and not between the halves of an escaped pair.
std::string CutStrings(std::string_view element) {
    std::string cut;
    cut.reserve(std::min(element.size(), Json::kLargestListEntry + 1));
    for (size_t i = 0; i < element.size() && cut.size() <= Json::kLargestListEntry;) {
        if (element[i] != '"') {
            cut += element[i++];
            continue;
        }
        size_t end = i + 1, kept = std::string_view::npos, characters = 0, pairStart = std::string_view::npos;
        while (element[end] != '"') {
            size_t step = 1;
            bool isHighHalf = false;
            if (element[end] == '\\') {
                const std::string_view escape = element.substr(end, 6);
                const bool isUnicode =
                    escape.size() == 6 && escape[1] == 'u' && std::ranges::all_of(escape.substr(2), IsHex);
                step = isUnicode ? 6 : 2;
                isHighHalf = isUnicode && (escape[2] == 'd' || escape[2] == 'D') &&
                             std::string_view("89abAB").find(escape[3]) != std::string_view::npos;
            } else {
                while (end + step < element.size() && (static_cast<unsigned char>(element[end + step]) & 0xC0) == 0x80)
                    ++step;
            }
            if (kept == std::string_view::npos && characters == Json::kLongestListText) {
                kept = pairStart != std::string_view::npos ? pairStart : end;
            }
            pairStart = isHighHalf ? end : std::string_view::npos;
            ++characters;
            end += step;
        }
        cut.append(element.substr(i, (kept == std::string_view::npos ? end : kept) - i));
        cut += '"';
        i = end + 1;
    }
    return cut;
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
    // Each element is found by a quick pass, cut down and built alone, handed on and then dropped; nothing else of the
    // document is built at all, and an element that cannot be read costs only itself.
    ListScanner scan(text);
    const auto EntryOf = [](std::string_view element, size_t valuesInside) {
        if (valuesInside > kMostAnswerValues) return Json();
        const std::string cut = CutStrings(element);
        if (cut.size() > kLargestListEntry) return Json();
        // A number out of range or text that is not UTF-8 makes this one element unusable, and nothing else.
        Document entry = Document::parse(cut, nullptr, false);
        return entry.is_discarded() ? Json() : Json(std::make_shared<const Document>(std::move(entry)));
    };
    const auto broken = [&]() -> std::optional<size_t> {
        LOG_ERROR("{} is not valid JSON: error at {}", source, PlaceOf(text, scan.at));
        return std::nullopt;
    };
    std::optional<size_t> count;
    bool isWanted = true;
    if (!scan.Take('{')) {
        if (!scan.Value() || !scan.AtEnd()) return broken();
    } else if (!scan.Take('}')) {
        scan.depth = 1;
        do {
            scan.Space();
            const size_t keyStart = scan.at;
            if (!scan.String()) return broken();
            const std::string_view quoted = text.substr(keyStart, scan.at - keyStart);
            if (!scan.Take(':')) return broken();
            scan.Space();
            const bool isList = !count && scan.Peek() == '[' && KeyIs(quoted, key);
            if (!isList) {
                if (!scan.Value()) return broken();
                continue;
            }
            count = 0;
            ++scan.at;
            scan.depth = 2;
            if (scan.Take(']')) continue;
            do {
                scan.Space();
                const size_t start = scan.at;
                scan.values = 0;
                if (!scan.Value()) return broken();
                ++*count;
                if (isWanted) isWanted = onEntry(EntryOf(text.substr(start, scan.at - start), scan.values - 1));
            } while (scan.Take(','));
            if (!scan.Take(']')) return broken();
            scan.depth = 1;
        } while (scan.Take(','));
        if (!scan.Take('}') || !scan.AtEnd()) return broken();
    } else if (!scan.AtEnd()) {
        return broken();
    }
    if (!count) LOG_ERROR("{} has no array \"{}\"", source, key);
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
