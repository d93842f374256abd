#pragma once
// A map's values as numbers, before they are turned into cell texts, and the
// change map of the last completed run kept as such: applying the change to a
// controller's map reads these numbers, never the shown texts.
#include <cstddef>
#include <cstdint>

#include "core/evidence.h"
#include "core/zeroed_array.h"

namespace veltaro {

// Values of the body cells of one map, addressed [column, row] from 1 like the
// map table (column 0 and row 0 are its headers). A cell without a value is
// shown as "-"; values are shown with `decimals` places.
class ValueGrid {
 public:
  // Takes the map's shape (headers included); no cell has a value yet.
  void reset(int cols, int rows, int decimals) {
    cols_ = cols;
    rows_ = rows;
    decimals_ = decimals;
    value_.reset(static_cast<size_t>(cols) * rows);
    has_.reset(static_cast<size_t>(cols) * rows);
  }
  // A grid the method did not fill has no columns.
  bool filled() const { return cols_ > 0; }
  int col_count() const { return cols_; }
  int row_count() const { return rows_; }
  int decimals() const { return decimals_; }

  void set(int col, int row, double v) {
    value_[index(col, row)] = v;
    has_[index(col, row)] = 1;
  }
  bool has(int col, int row) const { return has_[index(col, row)] != 0; }
  double at(int col, int row) const { return value_[index(col, row)]; }
  const double& value(int col, int row) const { return value_[index(col, row)]; }

 private:
  size_t index(int col, int row) const { return static_cast<size_t>(col) * rows_ + row; }
  int cols_ = 0;
  int rows_ = 0;
  int decimals_ = 0;
  ZeroedArray<double> value_;
  ZeroedArray<uint8_t> has_;
};

// The change map of the last run as the method computed it, beside the shown
// g_kor: the change in percent per cell ([column, row] as g_kor; a cell
// without a value shows "-") and the records behind each value (gas records
// for the average methods, records or pairs for the trim methods). Empty
// (values not filled) until a run shows its result.
struct ChangeValues {
  ValueGrid values;
  CountTable records;
};

}  // namespace veltaro
