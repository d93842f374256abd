#pragma once
// Fast binning of records into map cells. Every method takes, for a cell, the
// records whose key lies in the row's window and whose speed lies in the
// column's window, and sums their values in record order. Instead of scanning
// every record for every cell, each record finds the run of rows and the run of
// columns whose windows hold it (a search over ordered windows) and is
// added into those cells; the records of a cell are thus the same ones, added
// in the same order, and the sums are bit for bit those of a per-cell scan.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/axis.h"
#include "core/zeroed_array.h"

namespace veltaro {

// Injection-time window of row i: double bounds from the f32 point and tolerance.
inline double vpr_low(const Axis& axis, int i) {
  return static_cast<double>(axis.vpr_points[i]) - static_cast<double>(axis.vpr_delta_minus);
}
inline double vpr_high(const Axis& axis, int i) {
  return static_cast<double>(axis.vpr_points[i]) + static_cast<double>(axis.vpr_delta_plus);
}
// Speed window of column j. In 64 bits the bounds equal the 32-bit ones
// wherever those do not overflow; where they would, no 16-bit speed is held
// either way.
inline int64_t ob_low(const Axis& axis, int j) {
  return static_cast<int64_t>(axis.ob_points[j]) - axis.ob_delta_minus;
}
inline int64_t ob_high(const Axis& axis, int j) {
  return static_cast<int64_t>(axis.ob_points[j]) + axis.ob_delta_plus;
}

// The number of leading elements of x[0, end) for which pred holds (pred holds
// on a prefix), found by galloping outwards from `hint` and then bisecting.
template <class T, class Pred>
inline __attribute__((always_inline)) int partition_near(const std::vector<T>& x, int end, int hint, Pred pred) {
  int lo, hi;  // the answer lies in [lo, hi]
  if (hint < end && pred(x[hint])) {
    lo = hint + 1;
    hi = end;
    for (int step = 1; lo < end; step *= 2) {
      const int probe = std::min(lo + step - 1, end - 1);
      if (!pred(x[probe])) {
        hi = probe;
        break;
      }
      lo = probe + 1;
    }
  } else {
    if (hint == 0 || pred(x[hint - 1])) return hint;
    hi = hint - 1;
    lo = 0;
    for (int step = 1; hi > 0; step *= 2) {
      const int probe = std::max(hi - step, 0);
      if (pred(x[probe])) {
        lo = probe + 1;
        break;
      }
      hi = probe;
    }
  }
  return static_cast<int>(std::partition_point(x.begin() + lo, x.begin() + hi, pred) - x.begin());
}

// A list of closed windows [lo, hi]. When both bounds are non-decreasing (and
// none is NaN) the windows holding a value form one run, found by bisection;
// otherwise every window is tested.
template <class T>
class Windows {
 public:
  void clear() {
    lo_.clear();
    hi_.clear();
    ordered_ = true;
    has_lo_ = has_hi_ = false;
  }
  void add(T lo, T hi) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(lo) || std::isnan(hi)) ordered_ = false;
    }
    if (!lo_.empty() && !(lo_.back() <= lo && hi_.back() <= hi)) ordered_ = false;
    // Bounds of the whole axis; a NaN bound (absurd tolerance texts) bounds nothing.
    if (lo == lo && (!has_lo_ || lo < min_lo_)) min_lo_ = lo, has_lo_ = true;
    if (hi == hi && (!has_hi_ || hi > max_hi_)) max_hi_ = hi, has_hi_ = true;
    lo_.push_back(lo);
    hi_.push_back(hi);
  }
  int size() const { return static_cast<int>(lo_.size()); }
  bool ordered() const { return ordered_; }
  bool holds(int k, T v) const { return lo_[k] <= v && v <= hi_[k]; }

  // Ordered windows only: [first, last) of the windows that hold v, empty if none.
  std::pair<int, int> run(T v) const {
    const int last = partition_near(lo_, size(), 0, [v](T lo) { return lo <= v; });
    const int first = partition_near(hi_, last, 0, [v](T hi) { return hi < v; });
    return {first, last};
  }

  // The same, searching outwards from the previous answer: successive records
  // of a trip lie close together, so most searches end after a probe or two.
  std::pair<int, int> run(T v, std::pair<int, int>& near) const {
    const int last = partition_near(lo_, size(), near.second, [v](T lo) { return lo <= v; });
    const int first = partition_near(hi_, last, std::min(near.first, last), [v](T hi) { return hi < v; });
    near = {first, last};
    return near;
  }

  // Where a value falls among the windows.
  enum class Fall { held, below, above, between };
  Fall fall(T v, std::pair<int, int>& near) const {
    bool held = false;
    if (ordered_) {
      const auto [first, last] = run(v, near);
      held = first < last;
    } else {
      for (int k = 0; k < size() && !held; ++k) held = holds(k, v);
    }
    if (held) return Fall::held;
    if (has_lo_ && v < min_lo_) return Fall::below;
    if (has_hi_ && v > max_hi_) return Fall::above;
    return Fall::between;  // NaN too: it lies in no window and beyond none
  }

  // Calls f(first, last) for every maximal run of windows that hold v.
  template <class F>
  void for_each_run(T v, F&& f) const {
    if (ordered_) {
      const auto [first, last] = run(v);
      if (first < last) f(first, last);
      return;
    }
    const int n = size();
    for (int k = 0; k < n;) {
      if (!holds(k, v)) {
        ++k;
        continue;
      }
      const int first = k;
      while (k < n && holds(k, v)) ++k;
      f(first, k);
    }
  }

 private:
  std::vector<T> lo_, hi_;
  T min_lo_{}, max_hi_{};
  bool has_lo_ = false, has_hi_ = false;
  bool ordered_ = true;
};

// Row windows of the injection-time points and column windows of the speed points.
void axis_windows(const Axis& axis, Windows<double>& rows, Windows<int64_t>& cols);

struct CellSum {
  double sum = 0;
  int32_t count = 0;
};

// Sums of the records of every cell of a grid of row windows by column windows
// (at most 65535 of each).
//
// Rows (or columns) that every record either holds in both or in neither get
// identical sums; such neighbours share one accumulator, so windows far wider
// than their spacing cost no more than narrow ones.
class CellGrid {
 public:
  // locate(e, key, speed) gives record e's row key and speed, or false to skip
  // the record; add(cell, e) adds record e into a cell's sum and count.
  template <class Locate, class Add>
  void build(const Windows<double>& rows, const Windows<int64_t>& cols, int32_t count, Locate&& locate,
             Add&& add);

  const CellSum& at(int row, int col) const {
    return cells_[static_cast<size_t>(row_class_[row]) * col_classes_ + col_class_[col]];
  }

 private:
  struct Taken {
    int32_t e;
    uint16_t row_first, row_last, col_first, col_last;  // runs of windows, last inclusive
  };

  static int classes_from_cuts(const std::vector<uint8_t>& cuts, int n, std::vector<uint16_t>& cls);
  void reset_cells(int row_classes, int col_classes);

  std::vector<Taken> taken_;
  std::vector<uint8_t> row_cut_, col_cut_;
  std::vector<uint16_t> row_class_, col_class_;
  int col_classes_ = 0;
  ZeroedArray<CellSum> cells_;
};

template <class Locate, class Add>
void CellGrid::build(const Windows<double>& rows, const Windows<int64_t>& cols, int32_t count, Locate&& locate,
                     Add&& add) {
  const int nr = rows.size();
  const int nc = cols.size();
  double key = 0;
  int64_t speed = 0;

  if (!rows.ordered() || !cols.ordered()) {
    // Windows out of order: one accumulator per cell, every window tested.
    classes_from_cuts({}, nr, row_class_);
    classes_from_cuts({}, nc, col_class_);
    reset_cells(nr, nc);
    for (int32_t e = 0; e < count; ++e) {
      if (!locate(e, key, speed)) continue;
      cols.for_each_run(speed, [&](int c0, int c1) {
        rows.for_each_run(key, [&](int r0, int r1) {
          for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c) add(cells_[static_cast<size_t>(r) * nc + c], e);
        });
      });
    }
    return;
  }

  // First pass: the runs of every record, and where neighbouring rows or
  // columns are told apart by some record.
  taken_.clear();
  taken_.reserve(static_cast<size_t>(count));
  row_cut_.assign(static_cast<size_t>(nr) + 1, 0);
  col_cut_.assign(static_cast<size_t>(nc) + 1, 0);
  std::pair<int, int> near_row{0, 0}, near_col{0, 0};
  for (int32_t e = 0; e < count; ++e) {
    if (!locate(e, key, speed)) continue;
    const auto [c0, c1] = cols.run(speed, near_col);
    if (c0 >= c1) continue;
    const auto [r0, r1] = rows.run(key, near_row);
    if (r0 >= r1) continue;
    row_cut_[r0] = row_cut_[r1] = 1;
    col_cut_[c0] = col_cut_[c1] = 1;
    taken_.push_back({e, static_cast<uint16_t>(r0), static_cast<uint16_t>(r1 - 1), static_cast<uint16_t>(c0),
                      static_cast<uint16_t>(c1 - 1)});
  }
  const int row_classes = classes_from_cuts(row_cut_, nr, row_class_);
  const int col_classes = classes_from_cuts(col_cut_, nc, col_class_);
  reset_cells(row_classes, col_classes);

  // Second pass, in record order: each record into every cell of its runs.
  for (const Taken& t : taken_) {
    const int r0 = row_class_[t.row_first], r1 = row_class_[t.row_last];
    const int c0 = col_class_[t.col_first], c1 = col_class_[t.col_last];
    for (int r = r0; r <= r1; ++r) {
      CellSum* row = &cells_[static_cast<size_t>(r) * col_classes];
      for (int c = c0; c <= c1; ++c) add(row[c], t.e);
    }
  }
}

}  // namespace veltaro
