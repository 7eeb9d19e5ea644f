#pragma once

#include <string>
#include <vector>

namespace pintu {

/// A statement with its values kept apart. The text holds only the app's own names, and a question mark for each value.
struct SqlStatement {
    /// For a bridge that takes one text: every value is written in as a quoted literal.
    std::string AsOneText() const;

    std::string text;
    std::vector<std::string> values{};
};

}  // namespace pintu
