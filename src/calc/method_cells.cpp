/*
 * Sizes a method's result grids to the axis before its cell loop writes into them.
 */
#include "calc/method_cells.h"

namespace veltaro {

namespace {
constexpr int MEAN_DECIMALS = 3;    // petrol and gas means of the average methods
constexpr int CHANGE_DECIMALS = 2;  // their change map
}  // namespace

void start_average_result(const Axis& axis, MethodResult& r) {
  // Body cells start at column 1 and row 1, hence the extra one: 3 speed points need columns 0 to
  // 3.
  const int cols = axis.ob_count + 1, rows = axis.vpr_count + 1;
  r.kor.reset(cols, rows, CHANGE_DECIMALS);
  r.benz.reset(cols, rows, MEAN_DECIMALS);
  r.gaz.reset(cols, rows, MEAN_DECIMALS);
  r.n_benz.reset(cols, rows);
  r.n_gaz.reset(cols, rows);
  // Flat storage, addressed as column * rows + row.
  r.reference_pressure.reset(static_cast<size_t>(cols) * rows);
}

void start_trim_result(const Axis& axis, int decimals, MethodResult& r) {
  const int cols = axis.ob_count + 1, rows = axis.vpr_count + 1;
  r.kor.reset(cols, rows, decimals);
  r.n_kor.reset(cols, rows);
}

}  // namespace veltaro
