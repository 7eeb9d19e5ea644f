#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pintu {

/// Raw bytes travel in a string, so that a file's content can be used as text without a copy.
using Bytes = std::string;

/// The parts between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The number that the whole text spells, give or take white space around it and a leading plus.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// Malformed sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// A class's name as it is written in the code, without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace pintu
