#pragma once
// A map table: a rectangle of cell texts addressed as [column, row] from 0.
// Column 0 and row 0 are header cells.
#include <string>
#include <string_view>
#include <vector>

namespace veltaro {

class MapTable {
 public:
  MapTable() = default;
  MapTable(int cols, int rows) { set_size(cols, rows); }

  int col_count() const { return cols_; }
  int row_count() const { return rows_; }

  // Removes all rows and columns: every cell text is gone.
  void clear() { set_size(0, 0); }
  // Sets the counts; cells that survive keep their text, new cells are empty.
  void set_size(int cols, int rows);

  const std::string& cell(int col, int row) const { return cells_[index(col, row)]; }
  // Out of line: inlined with short literal texts, g++ 12 -O3 warns falsely (-Wrestrict).
  void set_cell(int col, int row, std::string_view text);

 private:
  size_t index(int col, int row) const { return static_cast<size_t>(col) * rows_ + row; }
  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::string> cells_;  // column by column
};

}  // namespace veltaro
