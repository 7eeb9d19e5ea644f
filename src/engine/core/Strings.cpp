/*
 * Small text helpers that work on plain bytes; only the two UTF-8 functions look at code points.
 * Input that cannot be read is answered, not thrown: number parsing returns an empty optional, and
 * the conversions put U+FFFD in its place. White space and letter case are ASCII only.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>
#include <utf8.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace pintu {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // At the last part `end` is npos, and `substr` cuts the huge count down to what is left.
        // "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" in "aba" ends with
    // "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops short of the end and is refused, as are the "inf" and "nan" that `from_chars`
    // reads for floating types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto bad = utf8::find_invalid(text.begin(), text.end());
        utf8::utf8to32(text.begin(), bad, std::back_inserter(characters));
        if (bad == text.end()) break;
        characters += U'\uFFFD';
        // Only one byte is skipped, so a three-byte sequence cut off after two gives two
        // replacement characters.
        text = {bad + 1, text.end()};
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form, and `utf8::append` throws on
        // them.
        const bool isValid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::append(static_cast<uint32_t>(isValid ? c : U'\uFFFD'), std::back_inserter(text));
    }
    return text;
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching backwards from the first '<' leaves out scopes inside template arguments:
    // "a::Box<b::C>" gives "Box<b::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace pintu
