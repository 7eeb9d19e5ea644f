#include "platform/version/CompareVersions.h"

#include <cctype>

#include "engine/core/Strings.h"

namespace pintu {
namespace {

/// A number of any length, as its count of significant digits and those digits.
using Number = std::pair<size_t, std::string>;

std::optional<std::vector<Number>> ReadNumbers(std::string_view version) {
    std::vector<Number> numbers;
    for (std::string digits : Split(Trim(version), '.')) {
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        digits.erase(0, digits.find_first_not_of('0'));
        numbers.emplace_back(digits.size(), digits);
    }
    while (!numbers.empty() && numbers.back().first == 0) numbers.pop_back();
    return numbers;
}

/// Punctuation sorts before digits and digits before letters. Case only breaks a tie, with lower case first.
auto DictionaryKey(std::string_view text) {
    std::pair<std::vector<int>, std::vector<bool>> key;
    for (const unsigned char c : text) {
        key.first.push_back(std::tolower(c) + (c >= 0x80 || std::isalnum(c) ? 0x100 : 0));
        key.second.push_back(std::isupper(c));
    }
    return key;
}

template <class Key>
int Compare(const Key& a, const Key& b) {
    return a < b ? -1 : a != b;
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    const auto numbersA = ReadNumbers(a);
    const auto numbersB = ReadNumbers(b);
    return numbersA && numbersB ? Compare(*numbersA, *numbersB) : Compare(DictionaryKey(a), DictionaryKey(b));
}

}  // namespace pintu
