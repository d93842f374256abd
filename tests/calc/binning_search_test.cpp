// The windows a value falls in, found from the value (Windows::locate and the
// speed table of CellGrid) against the plain bisection (Windows::run) and a
// linear count: the same run, bit for bit, for every value of a table of edges.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/binning.h"
#include "core/axis.h"

namespace veltaro {
namespace {

// What a run is: last = the windows whose lower bound is at or below v (a
// prefix when the bounds are ordered), first = those of them whose upper bound
// lies below v.
template <class T>
std::pair<int, int> linear_run(const std::vector<std::pair<T, T>>& w, T v) {
  // Stops at the first window whose lower bound lies above v, so the lower bounds must ascend. NaN
  // compares false at once and gives the run {0, 0}.
  int last = 0;
  while (last < static_cast<int>(w.size()) && w[last].first <= v) ++last;
  // Held below last, so first never passes it and first == last is an empty run. With windows [1,
  // 2] and [3, 4], v = 2 gives {0, 1} and v = 2.5 gives {1, 1}.
  int first = 0;
  while (first < last && w[first].second < v) ++first;
  return {first, last};
}

// Values at and around every bound of the windows: the bound itself, its
// neighbouring doubles, halfway to the next bound, beyond both ends, and the
// values no grid expects.
std::vector<double> edge_values(const std::vector<std::pair<double, double>>& w) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Values that are hard to turn into a place by arithmetic: zeros and NaN of both signs,
  // infinities, the ends of the double range, and 2147483648, one above INT32_MAX.
  std::vector<double> v = {0.0,
                           -0.0,
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           inf,
                           -inf,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           1e300,
                           -1e300,
                           1e18,
                           -1e18,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           65535.0,
                           2147483648.0};
  for (size_t k = 0; k < w.size(); ++k) {
    for (double b : {w[k].first, w[k].second}) {
      v.push_back(b);
      // Both bounds belong to the window, so membership changes between b and one of these two
      // neighbours.
      v.push_back(std::nextafter(b, -inf));
      v.push_back(std::nextafter(b, inf));
      v.push_back(static_cast<double>(static_cast<float>(b)));  // a record's float key
      v.push_back(b - 1000);
      v.push_back(b + 1000);
    }
    if (k + 1 < w.size()) {
      v.push_back((w[k].first + w[k + 1].first) / 2);
      v.push_back((w[k].second + w[k + 1].second) / 2);
      v.push_back((w[k].second + w[k + 1].first) / 2);
    }
  }
  return v;
}

struct DoubleCase {
  std::string name;
  std::vector<float> points;
  float minus, plus;
};

// Builds the same windows twice, in Windows and as the plain list linear_run reads, both from
// vpr_low and vpr_high so that the bounds agree to the bit. The list is cleared first because the
// caller reuses it for the next case.
Windows<double> windows_of(const DoubleCase& c, std::vector<std::pair<double, double>>& list) {
  Axis a;
  a.vpr_count = static_cast<uint8_t>(c.points.size());
  for (size_t i = 0; i < c.points.size(); ++i) a.vpr_points[i] = c.points[i];
  a.vpr_delta_minus = c.minus;
  a.vpr_delta_plus = c.plus;
  Windows<double> w;
  list.clear();
  for (int i = 0; i < a.vpr_count; ++i) {
    w.add(vpr_low(a, i), vpr_high(a, i));
    list.emplace_back(vpr_low(a, i), vpr_high(a, i));
  }
  return w;
}

std::vector<float> spaced(float from, float step, int n) {
  std::vector<float> p;
  // Each point is computed from its index instead of by repeated adding, so rounding does not pile
  // up: spaced(1.0f, 0.5f, 20) ends at 1 + 0.5 * 19 = 10.5.
  for (int i = 0; i < n; ++i) p.push_back(from + step * static_cast<float>(i));
  return p;
}

TEST(BinningSearch, InjectionTimeWindowsFromTheValueAsThePlainSearch) {
  std::vector<float> largest;
  for (int t = 10; t < 265; ++t) largest.push_back(static_cast<float>(t) / 10);  // 1,0 to 26,4 ms
  // The negative tolerance moves a lower bound 0.3 above its point while the upper one is only 0.1
  // above it, so no value falls in those windows.
  const DoubleCase cases[] = {
      {"largest grid", largest, 0.05f, 0.05f},
      {"largest grid, no tolerance", largest, 0.0f, 0.0f},
      {"largest grid, windows over many points", largest, 1.3f, 0.7f},
      {"initial grid", {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 14.0f,
                        16.0f, 18.0f, 20.0f},
       0.25f, 0.25f},
      {"uneven points", {0.5f, 0.6f, 0.61f, 3.0f, 3.0f, 3.0f, 9.5f, 20.0f, 20.001f, 300.0f}, 0.1f, 0.2f},
      {"one point", {4.0f}, 0.5f, 0.5f},
      {"equal points", {3.0f, 3.0f, 3.0f, 3.0f}, 0.25f, 0.25f},
      {"negative tolerance", spaced(1.0f, 0.5f, 20), -0.3f, 0.1f},
      {"huge points", {1e30f, 2e30f, 3e30f}, 1e29f, 1e29f},
      {"infinite tolerance", spaced(1.0f, 1.0f, 5), std::numeric_limits<float>::infinity(), 0.0f},
      {"below zero", spaced(-5.0f, 0.25f, 40), 0.1f, 0.1f},
  };
  std::vector<std::pair<double, double>> list;
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Windows<double> w = windows_of(c, list);
    // linear_run is right only for ordered bounds; a failure here ends the whole test, later cases
    // included.
    ASSERT_TRUE(w.ordered());
    for (double v : edge_values(list)) {
      SCOPED_TRACE(v);
      const std::pair<int, int> expected = linear_run(list, v);
      // Both ends are compared even for an empty run: {1, 1} and {2, 2} hold no window but do not
      // count as equal.
      EXPECT_EQ(w.run(v), expected);
      EXPECT_EQ(w.locate(v), expected);
    }
  }
}

TEST(BinningSearch, SpeedWindowsFromTheValueAndFromTheTableAsThePlainSearch) {
  struct IntCase {
    std::string name;
    std::vector<int32_t> points;
    uint16_t minus, plus;
  };
  std::vector<int32_t> largest;
  // 255 points from 100 to 100 + 39 * 254 = 10006; with a tolerance of 150 a speed well inside
  // falls in 7 or 8 windows.
  for (int j = 0; j < 255; ++j) largest.push_back(100 + 39 * j);
  const IntCase cases[] = {
      {"largest grid", largest, 150, 150},
      {"largest grid, no tolerance", largest, 0, 0},
      {"initial grid", {800, 1200, 1600, 2000, 2400, 2800, 3200, 3800, 4400}, 200, 200},
      {"uneven points", {0, 1, 2, 500, 500, 501, 7000, 65535}, 3, 1},
      {"one point", {3000}, 100, 0},
      {"wide windows", largest, 65535, 65535},
      {"beyond 16 bits", {-70000, 0, 70000, 2000000000}, 10, 10},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.name);
    Axis a;
    a.ob_count = static_cast<uint8_t>(c.points.size());
    for (size_t j = 0; j < c.points.size(); ++j) a.ob_points[j] = c.points[j];
    a.ob_delta_minus = c.minus;
    a.ob_delta_plus = c.plus;
    // 64-bit bounds, since an int32 point plus or minus a 16-bit tolerance can leave the int32
    // range.
    Windows<int64_t> w;
    std::vector<std::pair<int64_t, int64_t>> list;
    for (int j = 0; j < a.ob_count; ++j) {
      w.add(ob_low(a, j), ob_high(a, j));
      list.emplace_back(ob_low(a, j), ob_high(a, j));
    }
    ASSERT_TRUE(w.ordered());
    std::vector<uint32_t> table;
    int64_t base = 0;
    // table[i] describes the speed base + i: the low 16 bits hold the run's first window, the high
    // 16 bits its end.
    w.tabulate(table, base, int64_t{1} << 17);

    std::vector<int64_t> values = {INT64_MIN, INT64_MIN + 1, INT64_MAX, -1, 0, 65535, 65536};
    for (const auto& [lo, hi] : list)
      for (int64_t d = -2; d <= 2; ++d) values.insert(values.end(), {lo + d, hi + d});
    for (int64_t v = -200; v <= 10500; ++v) values.push_back(v);  // every speed of the grids and around
    for (int64_t v = 65500; v <= 65600; ++v) values.push_back(v);
    for (int64_t v : values) {
      SCOPED_TRACE(v);
      const std::pair<int, int> expected = linear_run(list, v);
      EXPECT_EQ(w.run(v), expected);
      EXPECT_EQ(w.locate(v), expected);
      // Unsigned subtraction wraps for a v below base, so the one comparison below turns away
      // values on both sides of the table; signed subtraction could overflow at INT64_MIN. With
      // base = 0, v = -1 gives 2^64 - 1.
      const uint64_t at = static_cast<uint64_t>(v) - static_cast<uint64_t>(base);
      if (at < table.size()) {
        EXPECT_EQ(std::make_pair(static_cast<int>(table[at] & 0xFFFFu), static_cast<int>(table[at] >> 16)), expected);
      }
    }
  }
}

// A grid binned from the values gets, cell by cell, the records a scan of every
// cell over every record gives, summed in record order.
TEST(BinningSearch, CellsHoldTheRecordsOfAPerCellScan) {
  std::vector<float> points;
  for (int t = 10; t < 265; ++t) points.push_back(static_cast<float>(t) / 10);
  Axis a;
  a.vpr_count = static_cast<uint8_t>(points.size());
  for (size_t i = 0; i < points.size(); ++i) a.vpr_points[i] = points[i];
  a.vpr_delta_minus = a.vpr_delta_plus = 0.05f;
  a.ob_count = 255;
  for (int j = 0; j < 255; ++j) a.ob_points[j] = 100 + 39 * j;
  // Columns are 39 apart and reach 20 to each side, so neighbours share two speeds: 80..120 and
  // 119..159 both hold 119 and 120.
  a.ob_delta_minus = a.ob_delta_plus = 20;
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  // Keys on and between the bounds, NaN and beyond the ends included.
  std::vector<double> keys;
  std::vector<int64_t> speeds;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Bounds of the outer rows, a border between two rows at 13.35, values past the ends and NaN;
  // crossed with the speeds this makes 12 * 14 = 168 records.
  const double key_edges[] = {1.0, 1.05, 0.95, 1.1, 26.4, 26.45, 26.46, 30.0, -0.0, nan, 13.35, 13.349999999999};
  const int64_t speed_edges[] = {100, 80, 79, 120, 121, 139, 159, 160, 9946, 9966, 9967, 0, 65535, 5000};
  for (double k : key_edges)
    for (int64_t s : speed_edges) {
      keys.push_back(k);
      speeds.push_back(s);
    }
  for (int e = 0; e < 2000; ++e) {
    keys.push_back(1.0 + 0.0123 * e);
    speeds.push_back(90 + 5 * e);
  }

  CellGrid grid;
  const int32_t count = static_cast<int32_t>(keys.size());
  grid.build(
      rows, cols, count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = keys[e];
        speed = speeds[e];
        return true;
      },
      [&](CellSum& c, int32_t e) {
        // Mixes both coordinates, so a cell that took a wrong record can show it in the sum even
        // when its count is right.
        c.sum += keys[e] * 1000 + static_cast<double>(speeds[e]);
        ++c.count;
      });
  // The scan, record after record into every cell whose windows hold it.
  std::vector<CellSum> scan(static_cast<size_t>(a.vpr_count) * a.ob_count);
  // Records run in the outer loop so that a cell adds them in record order; floating-point sums
  // depend on the order, and the comparison below is exact.
  for (int32_t e = 0; e < count; ++e)
    for (int i = 0; i < a.vpr_count; ++i)
      for (int j = 0; j < a.ob_count; ++j)
        if (rows.holds(i, keys[e]) && cols.holds(j, speeds[e])) {
          CellSum& c = scan[static_cast<size_t>(i) * a.ob_count + j];
          c.sum += keys[e] * 1000 + static_cast<double>(speeds[e]);
          ++c.count;
        }
  for (int i = 0; i < a.vpr_count; ++i) {
    for (int j = 0; j < a.ob_count; ++j) {
      const CellSum& want = scan[static_cast<size_t>(i) * a.ob_count + j];
      const CellSum& got = grid.at(i, j);
      ASSERT_EQ(got.count, want.count) << i << ", " << j;
      // Comparing bit patterns also tells 0.0 from -0.0 and leaves no room for a last-digit
      // difference.
      ASSERT_EQ(std::bit_cast<uint64_t>(got.sum), std::bit_cast<uint64_t>(want.sum)) << i << ", " << j;
    }
  }
}

}  // namespace
}  // namespace veltaro
