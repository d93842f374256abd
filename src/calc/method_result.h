#pragma once
// What a method computes: the values of the map cells as numbers and the
// records behind each of them. Turning the values into cell texts is the
// caller's business, so the methods never see a separator or a table.
#include <cstdint>
#include <functional>
#include <vector>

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

struct MethodResult {
  // The change map; the two averages are filled by the average methods only.
  ValueGrid kor, benz, gaz;
  // Records behind each cell: n_benz and n_gaz by the average methods (petrol
  // and gas records), n_kor by the trim methods (records or pairs).
  CountTable n_benz, n_gaz, n_kor;
  // Average injection time: the pressure each cell looked gas records up at
  // (NaN where it had no petrol records), [column, row] of the map.
  ZeroedArray<double> reference_pressure;
};

// Called once per cell, before the cell is computed, so that a window can stay
// responsive through a long run. May be empty.
using CellTick = std::function<void()>;

}  // namespace veltaro
