#include "calc/binning.h"

namespace veltaro {

void axis_windows(const Axis& axis, Windows<double>& rows, Windows<int64_t>& cols) {
  rows.clear();
  for (int i = 0; i < axis.vpr_count; ++i) rows.add(vpr_low(axis, i), vpr_high(axis, i));
  cols.clear();
  for (int j = 0; j < axis.ob_count; ++j) cols.add(ob_low(axis, j), ob_high(axis, j));
}

// Numbers windows 0..n-1 by class: a cut at k starts a new class at window k.
// Without cuts every window is a class of its own.
int CellGrid::classes_from_cuts(const std::vector<uint8_t>& cuts, int n, std::vector<uint16_t>& cls) {
  cls.assign(static_cast<size_t>(n), 0);
  if (n == 0) return 0;
  for (int k = 1; k < n; ++k) cls[k] = static_cast<uint16_t>(cls[k - 1] + (cuts.empty() ? 1 : cuts[k]));
  return cls[n - 1] + 1;
}

void CellGrid::reset_cells(int row_classes, int col_classes) {
  col_classes_ = col_classes;
  cells_.reset(static_cast<size_t>(row_classes) * col_classes);
}

}  // namespace veltaro
