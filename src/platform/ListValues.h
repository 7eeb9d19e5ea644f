#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace pintu {

/// How much of each value an entry of a list from the web may bring: as much as its use can take. Every list reads its
/// strings through here. A title is cut to what a tile can show; an address or an id longer than one can be makes the
/// value unusable, and its entry is left out.
struct ListValues {
    /// Characters: as many as a tile's title shows in letters that a child can still read.
    static constexpr size_t kLongestTitle = 20;
    /// Characters of a line of detail beside a title.
    static constexpr size_t kLongestDetail = 80;
    /// Bytes; longer than any address that browsers keep.
    static constexpr size_t kLongestAddress = 2048;
    /// Bytes of an id of a category, a picture, a package or an app in a store.
    static constexpr size_t kLongestId = 256;
    static_assert(kLongestAddress < Json::kLongestListText, "a cut address must read as too long");

    /// None when the value is not a string. A title that is cut ends in an ellipsis, so that a child sees it goes on.
    static std::optional<std::string> Title(const Json& value) { return Cut(value, kLongestTitle); }
    static std::optional<std::string> Detail(const Json& value) { return Cut(value, kLongestDetail); }
    /// None also when the string is longer than an address can be.
    static std::optional<std::string> Address(const Json& value) { return Whole(value, kLongestAddress); }
    static std::optional<std::string> Id(const Json& value) { return Whole(value, kLongestId); }

private:
    static std::optional<std::string> Cut(const Json& value, size_t most);
    static std::optional<std::string> Whole(const Json& value, size_t most);
};

}  // namespace pintu
