// The fast methods against the plain per-cell scans, on random record sets
// crowded at the window edges: every number, count and record fate must be
// the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/methods.h"
#include "calc/record_fates.h"
#include "calc/reference/methods_reference.h"
#include "calc/reference/record_fates_reference.h"
#include "core/axis.h"
#include "core/evidence.h"
#include "core/record_store.h"

namespace veltaro {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// All randomness of a test comes from one seeded generator, so a seed named in a failure repeats
// its case in the same build. An added or moved draw changes everything drawn after it.
class Gen {
 public:
  explicit Gen(uint32_t seed) : rng_(seed) {}
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T, size_t N>
  T one_of(const T (&values)[N]) {
    return values[pick(0, static_cast<int>(N) - 1)];
  }
  std::mt19937& rng() { return rng_; }

 private:
  std::mt19937 rng_;
};

// A float moved by -1, 0 or +1 steps of its own precision.
float nudge(Gen& g, float v) {
  // Puts a value computed at a window edge just inside, on or just outside it; NaN stays NaN.
  switch (g.pick(0, 2)) {
    case 0: return std::nextafter(v, -kInf);
    case 1: return std::nextafter(v, kInf);
    default: return v;
  }
}

// Draws a grid of 1 to 12 rows by 1 to 10 columns, or 20 to 60 of each when wide. The Axis is
// reused from seed to seed: only the counts, the points below them and the tolerances are
// rewritten.
void random_axis(Gen& g, Axis& a, bool wide) {
  const int rows = wide ? g.pick(20, 60) : g.pick(1, 12);
  std::vector<float> vpr;
  for (int i = 0; i < rows; ++i) {
    // The emptiness check must come first, as an empty list has no index to pick. Later rows
    // repeat an earlier point a quarter of the time; the others are split between multiples of
    // 0.5, which random_time also draws, and free values.
    if (!vpr.empty() && g.chance(0.25))
      vpr.push_back(vpr[g.pick(0, static_cast<int>(vpr.size()) - 1)]);  // equal points
    else if (g.chance(0.5))
      vpr.push_back(0.5f * static_cast<float>(g.pick(1, 16)));
    else
      vpr.push_back(static_cast<float>(g.uniform(0.1, 8.0)));
  }
  if (!g.chance(0.15)) std::sort(vpr.begin(), vpr.end());  // out of order only by a silent set-up
  // Put in the last place, infinity keeps a sorted list sorted.
  if (g.chance(0.03)) vpr.back() = kInf;
  a.vpr_count = static_cast<uint8_t>(rows);
  std::copy(vpr.begin(), vpr.end(), a.vpr_points.begin());

  const int cols = wide ? g.pick(20, 60) : g.pick(1, 10);
  int32_t point = g.pick(0, 3000);
  for (int j = 0; j < cols; ++j) {
    a.ob_points[j] = point;
    // Steps of at least 1 keep the speed points distinct and ascending until the shuffle below.
    point += g.pick(1, 700);
  }
  if (g.chance(0.1)) std::shuffle(a.ob_points.begin(), a.ob_points.begin() + cols, g.rng());
  if (g.chance(0.03)) a.ob_points[cols - 1] = INT32_MAX;
  a.ob_count = static_cast<uint8_t>(cols);

  const float vpr_tolerances[] = {0, 0.05f, 0.05f, 0.1f, 0.25f, 0.5f, -0.05f, -1, 3, 1e30f, kInf, kNaN};
  const uint16_t ob_tolerances[] = {0, 1, 50, 100, 100, 250, 1000, 4000, 65535};
  const float map_tolerances[] = {0, 0.005f, 0.01f, 0.01f, 0.05f, -0.01f, -0.005f, 2, kInf, kNaN};
  const bool rare = g.chance(0.2);  // NaN and infinite tolerances only now and then
  // The last two entries of both float tables are infinity and NaN: stopping at index 9 of 12
  // entries and 7 of 10 leaves them out, so new entries must go in front of them and these limits
  // must move too.
  const int vpr_last = rare ? 11 : 9;
  const int map_last = rare ? 9 : 7;
  a.vpr_delta_minus = vpr_tolerances[g.pick(0, vpr_last)];
  a.vpr_delta_plus = g.chance(0.7) ? a.vpr_delta_minus : vpr_tolerances[g.pick(0, vpr_last)];
  a.ob_delta_minus = g.chance(0.1) ? static_cast<uint16_t>(g.pick(0, 65535)) : g.one_of(ob_tolerances);
  a.ob_delta_plus = g.chance(0.7) ? a.ob_delta_minus : g.one_of(ob_tolerances);
  a.map_delta_minus = map_tolerances[g.pick(0, map_last)];
  a.map_delta_plus = g.chance(0.7) ? a.map_delta_minus : map_tolerances[g.pick(0, map_last)];
}

// An injection time at, near or far from the windows.
float random_time(Gen& g, const Axis& a) {
  const int i = g.pick(0, a.vpr_count - 1);
  const double p = a.vpr_points[i];
  switch (g.pick(0, 9)) {
    case 0:
    // The edge is computed in double and rounded to the record's float, which may already cross
    // it; nudge then tries the neighbours.
    case 1: return nudge(g, static_cast<float>(p - a.vpr_delta_minus));
    case 2:
    case 3: return nudge(g, static_cast<float>(p + a.vpr_delta_plus));
    case 4: return nudge(g, static_cast<float>(p));
    case 5: return 0.5f * static_cast<float>(g.pick(0, 16));
    case 6: {
      const float special[] = {kNaN, kInf, -kInf, 0.0f, -1.0f, 1e30f, -0.0f};
      return g.one_of(special);
    }
    default: return static_cast<float>(g.uniform(-0.5, 9.0));
  }
}

uint16_t random_speed(Gen& g, const Axis& a) {
  // 64 bits, because a point of INT32_MAX plus a tolerance would overflow int32.
  const int64_t p = a.ob_points[g.pick(0, a.ob_count - 1)];
  int64_t v = 0;
  switch (g.pick(0, 7)) {
    case 0:
    case 1: v = p - a.ob_delta_minus + g.pick(-1, 1); break;
    case 2:
    case 3: v = p + a.ob_delta_plus + g.pick(-1, 1); break;
    case 4: v = p; break;
    case 5: v = g.chance(0.5) ? 0 : 65535; break;
    default: v = g.pick(0, 12000); break;
  }
  // Clamped before narrowing: a cast alone would turn -1 into 65535.
  return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
}

// Pressures: a few shared values (so means and reference pressures repeat),
// values at the edges of the pressure windows, and now and then NaN.
float random_pressure(Gen& g, const Axis& a) {
  const float common[] = {0.1f, 0.12f, 0.125f, 0.3f, 0.375f, 0.5f, 0.6f, 0.844f, 0.845f, 0.846f, 0.85f, 0.855f};
  switch (g.pick(0, 9)) {
    case 0:
    case 1:
    case 2: return g.one_of(common);
    case 3:
    case 4: {
      // Reference pressures in hundredths; with 0.50 and a tolerance of 0.01 the edges tried are
      // 0.489 and 0.511.
      const double reference = g.pick(0, 100) / 100.0;
      const double edge = g.chance(0.5) ? reference - a.map_delta_minus - 0.001 : reference + a.map_delta_plus + 0.001;
      return nudge(g, static_cast<float>(edge));
    }
    case 5: return g.chance(0.9) ? 0.0f : kNaN;
    default: return static_cast<float>(g.uniform(0.0, 1.2));
  }
}

// Trims of very different sizes, so that any other order of summation would
// show in the last digits.
float random_trim(Gen& g) {
  switch (g.pick(0, 9)) {
    case 0: return static_cast<float>(g.pick(-10, 10));
    // Near 1e16 neighbouring doubles are 2 apart, so 0.1 added there is lost: 1e16 + 0.1 - 1e16
    // gives 0, but 1e16 - 1e16 + 0.1 gives 0.1.
    case 1: return g.chance(0.5) ? 1e16f : -1e16f;
    case 2: return 1e-20f;
    case 3: return g.chance(0.9) ? 0.1f : (g.chance(0.5) ? kNaN : kInf);
    default: return static_cast<float>(g.uniform(-25.0, 25.0));
  }
}

int random_count(Gen& g, bool wide) {
  if (g.chance(0.1)) return 0;
  return wide ? g.pick(500, 3000) : g.pick(1, 300);
}

// What a method reads: the grid, the records and, for two controllers, the
// synchronisation.
struct MethodInput {
  Axis axis;
  RecordStore store;
  SyncFit sync{1, 0};
};

void fill_records(Gen& g, MethodInput& s, bool wide) {
  const Axis& a = s.axis;
  RecordStore& st = s.store;
  // The store is reused from seed to seed, so the counts are cleared before anything is appended.
  st.reset_counts();
  for (int n = random_count(g, wide); n > 0; --n)
    st.append_benz(random_speed(g, a), random_time(g, a), random_pressure(g, a));
  for (int n = random_count(g, wide); n > 0; --n) {
    // A tenth of the gas records are given a petrol time of 0 or -1, half each, besides what
    // random_time draws.
    const float vpr_benz = g.chance(0.1) ? (g.chance(0.5) ? 0.0f : -1.0f) : random_time(g, a);
    st.append_gas(random_speed(g, a), vpr_benz, 3.0f, random_pressure(g, a));
  }
  for (int n = random_count(g, wide); n > 0; --n)
    st.append_ecu(random_speed(g, a), random_time(g, a), random_trim(g), g.chance(0.2) ? 0.0f : random_trim(g));
  const float ks[] = {1, 1, 0.5f, 2, 1.37f, 0.01f, 100, 1e30f, kInf};
  const int32_t bs[] = {0, 0, 3, -3, 100, -100, INT32_MAX, INT32_MIN};
  // k and b are drawn independently, so extreme pairs such as infinity with INT32_MIN can come up;
  // the repeated 1 and 0 make the plain values more frequent.
  s.sync.k = g.one_of(ks);
  s.sync.b = g.one_of(bs);
}

using Computer = MethodResult (*)(const MethodInput&, const CellTick&);
using Reference = MethodResult (*)(const MethodInput&);
// Pairs a fast method with its plain reference under one signature. The lambdas below adapt the
// differing argument lists and must capture nothing, or they would not convert to these function
// pointers.
struct Methods {
  const char* name;
  Method method;
  Computer fast;
  Reference reference;
};
// The two large gas tests use entry 0 by index, so the average injection time must stay first.
const Methods kMethods[] = {
    {"average injection time", method_avg_vpr,
     [](const MethodInput& s, const CellTick& t) { return avg_vpr_result(s.axis, s.store, t); },
     [](const MethodInput& s) { return avg_vpr_result_reference(s.axis, s.store); }},
    {"average MAP", method_avg_map, [](const MethodInput& s, const CellTick& t) { return avg_map_result(s.axis, s.store, t); },
     [](const MethodInput& s) { return avg_map_result_reference(s.axis, s.store); }},
    {"ECU trims", method_ecu, [](const MethodInput& s, const CellTick& t) { return ecu_result(s.axis, s.store, t); },
     [](const MethodInput& s) { return ecu_result_reference(s.axis, s.store); }},
    {"two controllers", method_two,
     [](const MethodInput& s, const CellTick& t) { return two_result(s.axis, s.store, s.sync, t); },
     [](const MethodInput& s) { return two_result_reference(s.axis, s.store, s.sync); }},
};

// The numbers themselves, before any formatting, are the same bit for bit
// (NaN included): a difference that rounding to the shown places would hide
// still counts. Equal numbers and places give equal cell texts.
int compare_numbers(const MethodResult& fast, const MethodResult& reference, const Methods& m, uint32_t seed) {
  const ValueGrid* grids[][2] = {{&fast.kor, &reference.kor}, {&fast.benz, &reference.benz}, {&fast.gaz, &reference.gaz}};
  const char* names[] = {"kor", "benz", "gaz"};
  int differing = 0;
  for (int t = 0; t < 3; ++t) {
    const ValueGrid &f = *grids[t][0], &x = *grids[t][1];
    // Shapes are checked first because the loops below index both grids by the size of the fast
    // one. Decimals count too, since the cell texts depend on them.
    if (f.col_count() != x.col_count() || f.row_count() != x.row_count() || f.decimals() != x.decimals()) {
      ADD_FAILURE() << m.name << " seed " << seed << " " << names[t] << ": shapes differ";
      return 1;
    }
    // Starts at 1: row 0 and column 0 lie outside the axis cells, as the tables have one row and
    // column more than the axis.
    for (int c = 1; c < f.col_count(); ++c)
      for (int r = 1; r < f.row_count(); ++r) {
        // A value is read only where both grids have one; memcmp makes equal NaNs match and tells
        // 0.0 from -0.0.
        const bool same = f.has(c, r) == x.has(c, r) &&
                          (!f.has(c, r) || std::memcmp(&f.value(c, r), &x.value(c, r), sizeof(double)) == 0);
        // Every differing cell is counted, but only the first three are reported, over all three
        // grids together. The increment must stay in front of the limit.
        if (!same && ++differing <= 3)
          ADD_FAILURE() << m.name << " seed " << seed << " " << names[t] << " [" << c << ", " << r << "]: fast "
                        << (f.has(c, r) ? f.at(c, r) : -0.0) << ", reference " << (x.has(c, r) ? x.at(c, r) : -0.0);
      }
  }
  // The sizes must agree before memcmp reads that many bytes from both, and an empty vector is not
  // handed to it, as its data() may be null.
  if (fast.reference_pressure.size() != reference.reference_pressure.size() ||
      (!fast.reference_pressure.empty() &&
       std::memcmp(fast.reference_pressure.data(), reference.reference_pressure.data(),
                   fast.reference_pressure.size() * sizeof(double)) != 0)) {
    ADD_FAILURE() << m.name << " seed " << seed << ": reference pressures differ";
    ++differing;
  }
  return differing;
}

// Runs both paths on the same grid and records; returns how many cells
// differ. `values` gains the change-map cells with a number.
int compare(const MethodInput& s, const Methods& m, uint32_t seed, int& values) {
  int ticks = 0;
  const MethodResult fast = m.fast(s, [&ticks] { ++ticks; }), reference = m.reference(s);
  // Different numbers end the comparison with 1, so the counts and fates below are compared only
  // for results that agree.
  if (compare_numbers(fast, reference, m, seed) > 0) return 1;
  // Once before each cell.
  EXPECT_EQ(ticks, s.axis.ob_count * s.axis.vpr_count) << m.name << " seed " << seed;
  for (int c = 1; c < fast.kor.col_count(); ++c)
    for (int r = 1; r < fast.kor.row_count(); ++r) values += fast.kor.has(c, r);
  // Shared by the counts and the fates: after three reported count differences, fate differences
  // are still counted but no longer reported.
  int differing = 0;
  // The records behind every value are the same ones too.
  const CountTable* counts[][2] = {
      {&fast.n_kor, &reference.n_kor}, {&fast.n_benz, &reference.n_benz}, {&fast.n_gaz, &reference.n_gaz}};
  const char* names[] = {"kor", "benz", "gaz"};
  for (int t = 0; t < 3; ++t) {
    const CountTable &f = *counts[t][0], &x = *counts[t][1];
    if (f.col_count() != x.col_count() || f.row_count() != x.row_count()) {
      ADD_FAILURE() << m.name << " seed " << seed << " counts of " << names[t] << ": shapes differ";
      return 1;
    }
    for (int c = 1; c < f.col_count(); ++c)
      for (int r = 1; r < f.row_count(); ++r)
        if (f.at(c, r) != x.at(c, r) && ++differing <= 3)
          ADD_FAILURE() << m.name << " seed " << seed << " count of " << names[t] << " [" << c << ", " << r
                        << "]: fast " << f.at(c, r) << ", reference " << x.at(c, r);
  }
  // And the records that reached no cell fell in the same places, method 0's
  // gas records by the reference pressures and petrol counts of the result.
  Evidence ev;
  // Both tallies get this same Evidence, filled from the fast result, which at this point equals
  // the reference in numbers. Tables a method leaves empty keep their reset state.
  reset_evidence(ev, s.axis.ob_count + 1, s.axis.vpr_count + 1);
  if (fast.n_benz.col_count() > 0) ev.n_benz = fast.n_benz;
  if (!fast.reference_pressure.empty()) ev.reference_pressure = fast.reference_pressure;
  const auto expected_fates = tally_fates_reference(s.axis, s.store, s.sync, ev, m.method);
  const auto fates = tally_fates(s.axis, s.store, s.sync, ev, m.method);
  for (int grp = 0; grp < group_kinds; ++grp) {
    const GroupFates &f = fates[grp], &x = expected_fates[grp];
    std::string fast_text = std::to_string(f.records) + " " + std::to_string(f.taken);
    std::string reference_text = std::to_string(x.records) + " " + std::to_string(x.taken);
    for (int k = 0; k < miss_kinds; ++k) {
      fast_text += " " + std::to_string(f.missed[k]);
      reference_text += " " + std::to_string(x.missed[k]);
    }
    if (fast_text != reference_text && ++differing <= 3)
      ADD_FAILURE() << m.name << " seed " << seed << " fates of " << group_name(RecordGroup(grp)) << ": fast "
                    << fast_text << ", reference " << reference_text;
  }
  return differing;
}

TEST(FastFillers, MatchThePerCellScanOnSmallCrowdedGrids) {
  auto s = std::make_unique<MethodInput>();
  for (const Methods& m : kMethods) {
    int values = 0;  // cells with a number, so the comparison is not over dashes only
    // Each method sees the same cases, as the generator is rebuilt from the seed. A failing seed
    // ends the loop for that method only.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      Gen g(seed);
      random_axis(g, s->axis, false);
      fill_records(g, *s, false);
      if (compare(*s, m, seed, values) > 0) break;
    }
    EXPECT_GT(values, 1000) << m.name;
  }
}

TEST(FastFillers, MatchThePerCellScanOnLargerGridsWithWideWindows) {
  auto s = std::make_unique<MethodInput>();
  for (const Methods& m : kMethods) {
    // Twelve cases of up to 60 by 60 cells, with up to 3000 records in each group; the seeds do
    // not overlap those of the small grids.
    for (uint32_t seed = 1001; seed <= 1012; ++seed) {
      Gen g(seed);
      random_axis(g, s->axis, true);
      fill_records(g, *s, true);
      int values = 0;
      if (compare(*s, m, seed, values) > 0) break;
    }
  }
}

// A full gas record set under 255 columns whose speed windows overlap widely:
// every gas record belongs to most columns.
TEST(FastFillers, MatchThePerCellScanWithAFullGasSetUnderManyWideColumns) {
  auto s = std::make_unique<MethodInput>();
  Axis& a = s->axis;
  a.vpr_count = 2;
  a.vpr_points[0] = 2.0f;
  a.vpr_points[1] = 2.5f;
  a.vpr_delta_minus = a.vpr_delta_plus = 0.3f;
  a.ob_count = 255;
  for (int j = 0; j < 255; ++j) a.ob_points[j] = 100 + 39 * j;
  // Columns run from 100 to 10006, so speeds from 4006 to 6100 fall in all 255 windows: 10006 -
  // 6000 = 4006 and 100 + 6000 = 6100.
  a.ob_delta_minus = a.ob_delta_plus = 6000;
  a.map_delta_minus = a.map_delta_plus = 0.01f;
  Gen g(99);
  for (int n = 0; n < 3000; ++n)
    s->store.append_benz(static_cast<uint16_t>(g.pick(0, 16000)), static_cast<float>(g.uniform(1.6, 2.9)),
                         static_cast<float>(g.pick(20, 40)) / 40);
  for (int n = 0; n < MAX_RECORDS; ++n)
    s->store.append_gas(static_cast<uint16_t>(g.pick(0, 16000)), static_cast<float>(g.uniform(-0.2, 3)), 3.0f,
                        static_cast<float>(g.uniform(0.45, 1.05)));
  int values = 0;
  EXPECT_EQ(compare(*s, kMethods[0], 99, values), 0);
}

// Petrol means spread so widely that thousands of distinct reference
// pressures meet 255 columns.
TEST(FastFillers, MatchThePerCellScanWithThousandsOfReferencePressures) {
  auto s = std::make_unique<MethodInput>();
  Axis& a = s->axis;
  a.vpr_count = 30;
  for (int i = 0; i < 30; ++i) a.vpr_points[i] = 1.0f + 0.25f * static_cast<float>(i);
  a.vpr_delta_minus = a.vpr_delta_plus = 0.125f;
  a.ob_count = 255;
  for (int j = 0; j < 255; ++j) a.ob_points[j] = 100 + 39 * j;
  // Windows 81..119 and 120..158 meet without sharing a speed, so a petrol record counts in one
  // column at most and up to 30 * 255 = 7650 cells have means of their own.
  a.ob_delta_minus = a.ob_delta_plus = 19;
  a.map_delta_minus = a.map_delta_plus = 0.2f;
  Gen g(123);
  for (int n = 0; n < 20000; ++n)
    s->store.append_benz(static_cast<uint16_t>(g.pick(0, 10100)), static_cast<float>(g.uniform(0.8, 8.4)),
                         static_cast<float>(g.uniform(0, 200)));
  for (int n = 0; n < 20000; ++n)
    s->store.append_gas(static_cast<uint16_t>(g.pick(0, 10100)), static_cast<float>(g.uniform(0, 3)), 3.0f,
                        static_cast<float>(g.uniform(0, 200)));
  int values = 0;
  EXPECT_EQ(compare(*s, kMethods[0], 123, values), 0);
}

TEST(FastFillers, MatchThePerCellScanWithoutAnyRecords) {
  auto s = std::make_unique<MethodInput>();
  Gen g(7);
  random_axis(g, s->axis, false);
  // With no records the tick callback must still come once per cell, and the fates must still
  // agree; k and b keep 1 and 0.
  s->store.reset_counts();
  int values = 0;
  for (const Methods& m : kMethods) EXPECT_EQ(compare(*s, m, 7, values), 0);
}

}  // namespace
}  // namespace veltaro
