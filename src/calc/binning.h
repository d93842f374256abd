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
    lo_guess_ = hi_guess_ = {};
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
    lo_guess_ = Guess::through(lo_.front(), lo_.back(), size());
    hi_guess_ = Guess::through(hi_.front(), hi_.back(), size());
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

  // The same, answered from the value itself: on evenly spaced bounds a
  // straight line through the first and last bound names the answer or its
  // neighbour, and one or two comparisons confirm it. The comparisons alone
  // decide, so the answer is run(v)'s for every value (ties, ends, NaN);
  // uneven bounds only cost a search outwards from the guess.
  inline __attribute__((always_inline)) std::pair<int, int> locate(T v) const {
    const int n = size();
    const double d = static_cast<double>(v);
    const int last = settle(lo_, n, lo_guess_.at(d, n), [v](T lo) { return lo <= v; });
    const int first = settle(hi_, last, std::min(hi_guess_.at(d, n), last), [v](T hi) { return hi < v; });
    return {first, last};
  }

  // Integer windows, ordered: run(v) for every v from `base` on, packed as
  // first | last << 16, over the span of the bounds if it is at most `room`
  // values long (else the table stays empty). One pass: both counts only
  // grow with v.
  void tabulate(std::vector<uint32_t>& table, int64_t& base, int64_t room) const {
    static_assert(std::is_integral_v<T>);
    table.clear();
    base = 0;
    const int n = size();
    if (!ordered_ || n == 0 || n > 65535) return;
    const T from = lo_.front(), to = hi_.back();
    if (to < from || static_cast<uint64_t>(to) - static_cast<uint64_t>(from) >= static_cast<uint64_t>(room)) return;
    base = from;
    table.resize(static_cast<size_t>(to - from) + 1);
    int last = 0, below = 0;  // bounds lo <= v, bounds hi < v
    for (T v = from;; ++v) {
      while (last < n && lo_[last] <= v) ++last;
      while (below < n && hi_[below] < v) ++below;
      table[static_cast<size_t>(v - from)] = static_cast<uint32_t>(std::min(below, last)) | static_cast<uint32_t>(last) << 16;
      if (v == to) break;
    }
  }

  // Where a value falls among the windows.
  enum class Fall { held, below, above, between };
  Fall fall(T v) const {
    bool held = false;
    if (ordered_) {
      const auto [first, last] = locate(v);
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
  // The line k = (v - base) * scale through the first and the last bound.
  struct Guess {
    double base = 0, scale = 0;
    static Guess through(T first, T last, int n) {
      const double span = static_cast<double>(last) - static_cast<double>(first);
      const double scale = (n - 1) / span;
      // Equal, infinite or NaN bounds: every guess is 0, the search does the rest.
      if (!(span > 0) || !std::isfinite(scale) || !std::isfinite(static_cast<double>(first))) return {};
      return {static_cast<double>(first), scale};
    }
    // The guessed number of bounds at or below v (at most n).
    int at(double v, int n) const {
      const double k = (v - base) * scale;
      if (!(k >= 0)) return 0;  // below the first bound, or NaN
      if (!(k < n)) return n;
      return static_cast<int>(k) + 1;
    }
  };

  // The partition point of pred over x[0, end) (pred holds on a prefix),
  // starting from a guess g in [0, end].
  template <class Pred>
  static inline __attribute__((always_inline)) int settle(const std::vector<T>& x, int end, int g, Pred pred) {
    if (g < end && pred(x[g])) {
      if (g + 1 == end || !pred(x[g + 1])) return g + 1;
    } else if (g == 0 || pred(x[g - 1])) {
      return g;
    }
    return partition_near(x, end, g, pred);
  }

  std::vector<T> lo_, hi_;
  Guess lo_guess_, hi_guess_;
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
  static int classes_from_cuts(const std::vector<uint8_t>& cuts, int n, std::vector<uint16_t>& cls);
  void reset_cells(int row_classes, int col_classes);

  std::vector<uint8_t> row_cut_, col_cut_;
  std::vector<uint16_t> row_class_, col_class_;
  std::vector<uint32_t> col_table_;
  int64_t col_base_ = 0;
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

  // First pass: where neighbouring rows or columns are told apart by some
  // record. The second pass finds each record's runs again rather than
  // keeping them: a search costs less than the fresh memory a list of
  // runs would take.
  row_cut_.assign(static_cast<size_t>(nr) + 1, 0);
  col_cut_.assign(static_cast<size_t>(nc) + 1, 0);
  // Speeds are integers over a short span: their runs come from a table.
  cols.tabulate(col_table_, col_base_, int64_t{1} << 17);
  const auto col_run = [&](int64_t v) -> std::pair<int, int> {
    const uint64_t at = static_cast<uint64_t>(v) - static_cast<uint64_t>(col_base_);
    if (at >= col_table_.size()) return cols.locate(v);
    const uint32_t packed = col_table_[at];
    return {static_cast<int>(packed & 0xFFFFu), static_cast<int>(packed >> 16)};
  };
  for (int32_t e = 0; e < count; ++e) {
    if (!locate(e, key, speed)) continue;
    const auto [c0, c1] = col_run(speed);
    if (c0 >= c1) continue;
    const auto [r0, r1] = rows.locate(key);
    if (r0 >= r1) continue;
    row_cut_[r0] = row_cut_[r1] = 1;
    col_cut_[c0] = col_cut_[c1] = 1;
  }
  const int row_classes = classes_from_cuts(row_cut_, nr, row_class_);
  const int col_classes = classes_from_cuts(col_cut_, nc, col_class_);
  reset_cells(row_classes, col_classes);

  // Second pass, in record order: each record into every cell of its runs.
  for (int32_t e = 0; e < count; ++e) {
    if (!locate(e, key, speed)) continue;
    const auto [c_first, c_last] = col_run(speed);
    if (c_first >= c_last) continue;
    const auto [r_first, r_last] = rows.locate(key);
    if (r_first >= r_last) continue;
    const int r0 = row_class_[r_first], r1 = row_class_[r_last - 1];
    const int c0 = col_class_[c_first], c1 = col_class_[c_last - 1];
    for (int r = r0; r <= r1; ++r) {
      CellSum* row = &cells_[static_cast<size_t>(r) * col_classes];
      for (int c = c0; c <= c1; ++c) add(row[c], e);
    }
  }
}

}  // namespace veltaro
