/*
 * Sorts the records of a run by where their injection time and speed fall against the axis
 * windows, and counts the outcomes per group. where() judges one axis, scan() combines both for
 * records placed by time, and scan_gas_by_pressure() retraces which cells with petrol records
 * could have taken a gas record. A record held by several cells counts once as taken, while in
 * scan() a miss on both axes counts twice, so taken plus missed need not equal the number of
 * records.
 */
#include "calc/reference/record_fates_reference.h"

#include <cmath>
#include <cstdint>

#include "calc/method_cells.h"
#include "calc/sync.h"

namespace veltaro {

namespace {

enum class Where { held, below, above, between };

// lo(k), hi(k) of n windows; the axis ends are the least low and the greatest
// high bound that are numbers.
template <class T, class Lo, class Hi>
Where where(T v, int n, Lo&& lo, Hi&& hi) {
  // With windows 2 to 3 and 5 to 6, a value of 4 is between, 1 is below and 7 is above. A NaN
  // value fails every comparison and ends as between, as does any value when there are no windows.
  bool held = false, has_lo = false, has_hi = false;
  T min_lo{}, max_hi{};
  for (int k = 0; k < n; ++k) {
    const T l = lo(k), h = hi(k);
    held = held || (l <= v && v <= h);
    // A NaN bound is not equal to itself, so it never becomes an axis end.
    if (l == l && (!has_lo || l < min_lo)) min_lo = l, has_lo = true;
    if (h == h && (!has_hi || h > max_hi)) max_hi = h, has_hi = true;
  }
  if (held) return Where::held;
  if (has_lo && v < min_lo) return Where::below;
  if (has_hi && v > max_hi) return Where::above;
  return Where::between;
}

Where vpr_where(const Axis& a, double t) {
  return where<double>(
      t, a.vpr_count, [&](int i) { return double{a.vpr_points[i]} - double{a.vpr_delta_minus}; },
      [&](int i) { return double{a.vpr_points[i]} + double{a.vpr_delta_plus}; });
}

Where ob_where(const Axis& a, int64_t n) {
  return where<int64_t>(
      n, a.ob_count, [&](int j) { return int64_t{a.ob_points[j]} - a.ob_delta_minus; },
      [&](int j) { return int64_t{a.ob_points[j]} + a.ob_delta_plus; });
}

void count(GroupFates& g, Where w, Miss below, Miss above, Miss between) {
  if (w == Where::below) ++g.missed[below];
  if (w == Where::above) ++g.missed[above];
  if (w == Where::between) ++g.missed[between];
}

template <class Key, class Speed, class Skip>
GroupFates scan(const Axis& a, int32_t n, Key&& key, Speed&& speed, Skip&& skip) {
  GroupFates g;
  g.tallied = true;
  g.records = n;
  for (int32_t e = 0; e < n; ++e) {
    // A skipped record stays in g.records but is neither taken nor missed.
    if (skip(e)) continue;
    const Where row = vpr_where(a, key(e)), col = ob_where(a, speed(e));
    if (row == Where::held && col == Where::held) {
      ++g.taken;
    } else {
      count(g, row, miss_vpr_below, miss_vpr_above, miss_vpr_between);
      count(g, col, miss_ob_below, miss_ob_above, miss_ob_between);
    }
  }
  return g;
}

// Average injection time, gas records: taken when some cell with petrol
// records, in a column holding the speed, looks gas records up at a pressure
// whose window holds the record's.
GroupFates scan_gas_by_pressure(const Axis& a, const RecordStore& s, const Evidence& ev) {
  GroupFates g;
  g.tallied = true;
  g.by_pressure = true;
  g.records = s.gas_count;
  for (int32_t e = 0; e < s.gas_count; ++e) {
    // Written as a negation so that NaN is caught along with zero and negative times. Each failed
    // test ends the record here, so it gets exactly one miss, unlike in scan().
    if (!(s.gas_vpr_benz[e] > 0)) {
      ++g.missed[miss_no_vpr];
      continue;
    }
    const Where col = ob_where(a, s.gas_ob[e]);
    if (col != Where::held) {
      count(g, col, miss_ob_below, miss_ob_above, miss_ob_between);
      continue;
    }
    bool taken = false;
    for (int j = 0; j < a.ob_count; ++j) {
      const int64_t lo = int64_t{a.ob_points[j]} - a.ob_delta_minus, hi = int64_t{a.ob_points[j]} + a.ob_delta_plus;
      if (!(lo <= s.gas_ob[e] && s.gas_ob[e] <= hi)) continue;
      for (int i = 0; i < a.vpr_count; ++i) {
        if (ev.n_benz.at(j + 1, i + 1) < 1) continue;
        // The table is flat and includes index 0 of both axes: with vpr_count 4, j = 1 and i = 2
        // read element 2 * 5 + 3 = 13.
        const double p = ev.reference_pressure[static_cast<size_t>(j + 1) * (a.vpr_count + 1) + i + 1];
        const double map = s.gas_map[e];
        taken = taken || (map_window_low(a, p) <= map && map <= map_window_high(a, p));
      }
    }
    if (taken) ++g.taken;
    else ++g.missed[miss_map_unmatched];
  }
  return g;
}

}  // namespace

std::array<GroupFates, group_kinds> tally_fates_reference(const Axis& a, const RecordStore& s, SyncFit sync,
                                                          const Evidence& evidence, Method method) {
  // Groups the method does not use keep these initial values.
  std::array<GroupFates, group_kinds> fates{};
  const auto no_skip = [](int32_t) { return false; };
  const auto no_value = [&s](int32_t e) { return std::isnan(s.ecu_sft[e]); };
  switch (method) {
    case method_avg_vpr:
    case method_avg_map:
      fates[group_benz] = scan(a, s.benz_count, [&](int32_t e) { return double{s.benz_vpr[e]}; },
                               [&](int32_t e) { return int64_t{s.benz_ob[e]}; }, no_skip);
      fates[group_gaz] = method == method_avg_vpr
                             ? scan_gas_by_pressure(a, s, evidence)
                             : scan(a, s.gas_count, [&](int32_t e) { return double{s.gas_vpr_benz[e]}; },
                                    [&](int32_t e) { return int64_t{s.gas_ob[e]}; }, no_skip);
      break;
    case method_ecu:
      fates[group_ecu] = scan(a, s.ecu_count, [&](int32_t e) { return double{s.ecu_vpr[e]}; },
                              [&](int32_t e) { return int64_t{s.ecu_ob[e]}; }, no_value);
      break;
    case method_two:
      // Without gas records the clamp in aligned_index would yield -1 or 0, and neither is a valid
      // index into an empty log.
      if (s.gas_count == 0) break;
      fates[group_ecu] = scan(
          a, s.ecu_count,
          [&](int32_t e) { return double{s.gas_vpr_benz[aligned_index(e, sync.k, sync.b, s.gas_count)]}; },
          [&](int32_t e) { return int64_t{s.ecu_ob[e]}; }, no_value);
      break;
  }
  return fates;
}

}  // namespace veltaro
