#include "core/map_table.h"

#include <algorithm>

namespace veltaro {

void MapTable::set_size(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  if (cols == cols_ && rows == rows_) return;
  std::vector<std::string> next(static_cast<size_t>(cols) * rows);
  for (int c = 0; c < std::min(cols, cols_); ++c)
    for (int r = 0; r < std::min(rows, rows_); ++r)
      next[static_cast<size_t>(c) * rows + r] = std::move(cells_[index(c, r)]);
  cells_ = std::move(next);
  cols_ = cols;
  rows_ = rows;
}

void MapTable::set_cell(int col, int row, std::string_view text) { cells_[index(col, row)].assign(text); }

}  // namespace veltaro
