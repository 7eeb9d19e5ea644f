/*
 * Fills question marks from left to right, doubling each quote within a value: "id = ?" with
 * "it's" becomes "id = 'it''s'".
 */
#include "app/db/SqlStatement.h"

#include "engine/core/Strings.h"

namespace pintu {

std::string SqlStatement::AsOneText() const {
    std::string result;
    auto value = values.begin();
    for (const char letter : text) {
        // Question marks beyond the last value stay as they are.
        if (letter == '?' && value != values.end()) {
            result += "'" + ReplaceAll(*value++, "'", "''") + "'";
        } else {
            result += letter;
        }
    }
    return result;
}

}  // namespace pintu
