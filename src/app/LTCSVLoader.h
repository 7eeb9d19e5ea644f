#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pintu {

/// Reads CSV text into rows of cells. Lines that start with "#" are comments, and a quoted cell may hold commas and
/// line breaks. Asking for a row or cell that does not exist throws std::out_of_range.
class LTCSVLoader {
public:
    using Row = std::vector<std::string>;

    /// False when the text ends inside a quoted cell; that last record is dropped.
    bool ReadMultiLine(std::string_view text);
    /// False also when the file cannot be read.
    bool ReadFile(const std::string& path);

    int GetRow() const { return static_cast<int>(table.size()); }
    int GetCol() const { return static_cast<int>(table.at(0).size()); }
    const std::string& GetValueAt(int col, int row) const { return table.at(row).at(col); }

    /// The columns of that row, or the rows of that column, that hold the value; the first of them, or -1.
    std::vector<int> GetIndexsAtRow(std::string_view value, int row) const;
    std::vector<int> GetIndexsAtCol(std::string_view value, int col) const;
    int GetFirstIndexAtRow(std::string_view value, int row) const;
    int GetFirstIndexAtCol(std::string_view value, int col) const;

    std::vector<Row> table;
};

}  // namespace pintu
