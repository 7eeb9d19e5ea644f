/*
 * Splits CSV text into a table of rows and searches it for cell values. ReadMultiLine takes one
 * line at a time and gathers lines in a record until SplitRecord finds no quoted cell left open.
 * ReadFile does the same with a file's text, and the index methods search the finished table.
 */
#include "app/LTCSVLoader.h"

#include <optional>

#include "app/FileUtil.h"

namespace pintu {

namespace {

/// Takes a quoted cell off the front of the record; none while its closing quote is missing.
std::optional<std::string> TakeQuoted(std::string_view& record) {
    std::string cell;
    for (size_t at = 1; at < record.size(); ++at) {
        // A doubled quote stands for one quote in the text: it fails this test, is added once
        // below, and its second half is skipped.
        if (record[at] == '"' && record.substr(at, 2) != "\"\"") {
            // A quote that does not end the cell is text, and stays with what follows it.
            const bool endsCell = at + 1 == record.size() || record[at + 1] == ',';
            // In "ab"c,d the second quote is followed by c, so it stays in the record; SplitRecord
            // then appends it with the c, and the cell reads ab"c.
            record.remove_prefix(endsCell ? at + 1 : at);
            return cell;
        }
        cell += record[at];
        if (record[at] == '"') ++at;
    }
    return std::nullopt;
}

/// None while a quoted cell is still open.
std::optional<LTCSVLoader::Row> SplitRecord(std::string_view record) {
    LTCSVLoader::Row cells;
    while (!record.empty()) {
        const std::optional<std::string> quoted = record.starts_with('"') ? TakeQuoted(record) : "";
        if (!quoted) return std::nullopt;
        const std::string_view plain = record.substr(0, record.find(','));
        cells.push_back(*quoted + std::string(plain));
        // A comma at the very end opens no further cell: "a," gives one cell, while "a,,b" gives
        // three.
        record.remove_prefix(std::min(plain.size() + 1, record.size()));
    }
    return cells;
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // A "\r\n" pair is one break, so it does not produce an extra blank line. After the last line
    // there may be nothing to remove.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
    return line;
}

int FirstOf(const std::vector<int>& indices) {
    return indices.empty() ? -1 : indices.front();
}

}  // namespace

bool LTCSVLoader::ReadMultiLine(std::string_view text) {
    table.clear();
    std::string record;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.starts_with('#')) continue;
        // Only an open quoted cell leaves text in the record, so a record that is not empty means
        // the line continues it.
        const bool wasOpen = !record.empty();
        // Lines inside a quoted cell are joined with "\r\n", whichever break the text had.
        record.append(wasOpen ? "\r\n" : "").append(line);
        // A line without a quote cannot close the cell, so splitting the record again would be
        // wasted.
        if (wasOpen && !Contains(line, "\"")) continue;
        if (auto row = SplitRecord(record)) {
            // A blank line outside a quoted cell becomes a row without cells, so it counts in row
            // numbers; comment lines do not.
            table.push_back(std::move(*row));
            record.clear();
        }
    }
    return record.empty();
}

bool LTCSVLoader::ReadFile(const std::string& path) {
    const auto text = FileUtil::ReadStringFromFile(path);
    // When the file gives no text, the table keeps its earlier rows.
    return text && ReadMultiLine(*text);
}

std::vector<int> LTCSVLoader::GetIndexsAtRow(std::string_view value, int row) const {
    std::vector<int> found;
    const Row& cells = table.at(row);
    for (int col = 0; col < std::ssize(cells); ++col) {
        if (cells[col] == value) found.push_back(col);
    }
    return found;
}

std::vector<int> LTCSVLoader::GetIndexsAtCol(std::string_view value, int col) const {
    std::vector<int> found;
    for (int row = 0; row < GetRow(); ++row) {
        // One row too short for the column, such as a blank line, makes the whole search throw.
        if (GetValueAt(col, row) == value) found.push_back(row);
    }
    return found;
}

int LTCSVLoader::GetFirstIndexAtRow(std::string_view value, int row) const {
    return FirstOf(GetIndexsAtRow(value, row));
}

int LTCSVLoader::GetFirstIndexAtCol(std::string_view value, int col) const {
    return FirstOf(GetIndexsAtCol(value, col));
}

}  // namespace pintu
