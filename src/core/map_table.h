#pragma once
// A map table: a rectangle of cell texts addressed as [column, row] from 0.
// Column 0 and row 0 are header cells.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/large_block.h"

namespace veltaro {

class MapTable {
 public:
  MapTable() = default;
  MapTable(int cols, int rows) { set_size(cols, rows); }
  MapTable(const MapTable& other);
  MapTable& operator=(const MapTable& other);

  int col_count() const { return cols_; }
  int row_count() const { return rows_; }

  // Removes all rows and columns: every cell text is gone.
  void clear() { set_size(0, 0); }
  // Sets the counts; cells that survive keep their text, new cells are empty.
  void set_size(int cols, int rows);

  // The cell's text; valid until the table is next changed.
  std::string_view cell(int col, int row) const {
    const Slot& s = slots_[index(col, row)];
    return {pool_ + s.offset, s.size};
  }
  void set_cell(int col, int row, std::string_view text);
  // Sets the cell to format_fixed(value, decimals, separator), formatted in place.
  void set_cell_fixed(int col, int row, double value, int decimals, char separator);

 private:
  // Where a cell's text lies in the pool.
  struct Slot {
    uint32_t offset = 0;
    uint32_t size = 0;
  };

  size_t index(int col, int row) const { return static_cast<size_t>(col) * rows_ + row; }
  // Room for n more bytes at the pool's end; may move the pool.
  char* room(size_t n);
  // Rewrites the pool with only the texts in use, in cell order.
  void compact();
  // Counts the slot's old text as dead, and compacts once most of the pool is.
  void retire(const Slot& old);

  // Takes the slots of cols x rows empty cells and a pool with room for n bytes.
  void allocate(int cols, int rows, size_t n);

  int cols_ = 0;
  int rows_ = 0;
  // The slots (column by column) and the pool's first room, in one block of
  // memory touched only as cells are set. No string object per cell: a text
  // replaced by a longer one is left behind (dead) until the next compaction.
  LargeBlock block_;
  Slot* slots_ = nullptr;
  char* pool_ = nullptr;
  std::unique_ptr<char[]> grown_pool_;  // the pool once it outgrew its room in the block
  size_t used_ = 0;
  size_t capacity_ = 0;
  size_t dead_ = 0;
};

}  // namespace veltaro
