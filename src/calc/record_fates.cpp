#include "calc/record_fates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/sync.h"

namespace veltaro {

namespace {

using Fall = Windows<double>::Fall;
static_assert(static_cast<int>(Windows<int64_t>::Fall::below) == static_cast<int>(Fall::below));

void count_miss(GroupFates& g, Fall fall, Miss below, Miss above, Miss between) {
  if (fall == Fall::below) ++g.missed[below];
  else if (fall == Fall::above) ++g.missed[above];
  else if (fall == Fall::between) ++g.missed[between];
}

void count_speed_miss(GroupFates& g, Windows<int64_t>::Fall fall) {
  count_miss(g, static_cast<Fall>(fall), miss_ob_below, miss_ob_above, miss_ob_between);
}

// Records placed by a row key (injection time) and a speed: taken when both
// lie in some window, each key that lies in none counted by where it fell.
// Records without a value (skip(e)) are counted where they were loaded.
template <class Key, class Speed, class Skip>
GroupFates tally_grid(const Windows<double>& rows, const Windows<int64_t>& cols, int32_t count, Key&& key,
                      Speed&& speed, Skip&& skip) {
  GroupFates g;
  g.tallied = true;
  g.records = count;
  for (int32_t e = 0; e < count; ++e) {
    if (skip(e)) continue;
    const Fall row = rows.fall(key(e));
    const auto col = cols.fall(speed(e));
    if (row == Fall::held && col == Windows<int64_t>::Fall::held) {
      ++g.taken;
      continue;
    }
    count_miss(g, row, miss_vpr_below, miss_vpr_above, miss_vpr_between);
    count_speed_miss(g, col);
  }
  return g;
}

// Average injection time, gas-driving records: a record reaches a cell of a
// column holding its speed when its pressure lies in the window around the
// reference pressure of one of that column's cells with petrol records.
GroupFates tally_gas_by_pressure(const Axis& a, const RecordStore& s, const Evidence& ev,
                                 const Windows<int64_t>& cols) {
  const int rows = a.vpr_count + 1;

  // Per column, its reference pressures ascending; their windows then have
  // non-decreasing bounds. A window with a NaN bound (an infinite pressure
  // against an infinite tolerance) holds nothing and is left out.
  std::vector<std::vector<double>> pressures(a.ob_count);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      const double p = ev.reference_pressure[static_cast<size_t>(j + 1) * rows + i + 1];
      if (ev.n_benz.at(j + 1, i + 1) > 0 && !std::isnan(map_window_low(a, p)) && !std::isnan(map_window_high(a, p)))
        pressures[j].push_back(p);
    }
    std::sort(pressures[j].begin(), pressures[j].end());
  }
  const auto column_takes = [&](int j, double map) {
    const std::vector<double>& ps = pressures[j];
    const auto it = std::partition_point(ps.begin(), ps.end(), [&](double p) { return map_window_high(a, p) < map; });
    return it != ps.end() && map_window_low(a, *it) <= map && map <= map_window_high(a, *it);
  };

  GroupFates g;
  g.tallied = true;
  g.by_pressure = true;
  g.records = s.gas_count;
  for (int32_t e = 0; e < s.gas_count; ++e) {
    if (!(s.gas_vpr_benz[e] > 0)) {
      ++g.missed[miss_no_vpr];
      continue;
    }
    const auto col = cols.fall(s.gas_ob[e]);
    if (col != Windows<int64_t>::Fall::held) {
      count_speed_miss(g, col);
      continue;
    }
    bool taken = false;
    cols.for_each_run(s.gas_ob[e], [&](int c0, int c1) {
      for (int j = c0; j < c1 && !taken; ++j) taken = column_takes(j, s.gas_map[e]);
    });
    if (taken) ++g.taken;
    else ++g.missed[miss_map_unmatched];
  }
  return g;
}

}  // namespace

std::array<GroupFates, group_kinds> tally_fates(const Axis& a, const RecordStore& s, SyncFit sync,
                                                const Evidence& ev, Method method) {
  std::array<GroupFates, group_kinds> fates{};
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);
  const auto no_skip = [](int32_t) { return false; };
  const auto no_value = [&s](int32_t e) { return std::isnan(s.ecu_sft[e]); };

  switch (method) {
    case method_avg_vpr:
    case method_avg_map:
      fates[group_benz] = tally_grid(rows, cols, s.benz_count, [&](int32_t e) { return double{s.benz_vpr[e]}; },
                                     [&](int32_t e) { return int64_t{s.benz_ob[e]}; }, no_skip);
      if (method == method_avg_vpr)
        fates[group_gaz] = tally_gas_by_pressure(a, s, ev, cols);
      else
        fates[group_gaz] = tally_grid(rows, cols, s.gas_count, [&](int32_t e) { return double{s.gas_vpr_benz[e]}; },
                                      [&](int32_t e) { return int64_t{s.gas_ob[e]}; }, no_skip);
      break;
    case method_ecu:
      fates[group_ecu] = tally_grid(rows, cols, s.ecu_count, [&](int32_t e) { return double{s.ecu_vpr[e]}; },
                                    [&](int32_t e) { return int64_t{s.ecu_ob[e]}; }, no_value);
      break;
    case method_two:
      // A pair is placed by its gas record's petrol time; without gas records there are no pairs.
      if (s.gas_count == 0) break;
      fates[group_ecu] = tally_grid(
          rows, cols, s.ecu_count,
          [&](int32_t e) {
            return double{s.gas_vpr_benz[aligned_index(e, sync.k, sync.b, s.gas_count)]};
          },
          [&](int32_t e) { return int64_t{s.ecu_ob[e]}; }, no_value);
      break;
  }
  return fates;
}

void record_points(const RecordStore& s, SyncFit sync, const Evidence& ev, RecordGroup group,
                   std::vector<RecordPoint>& out) {
  out.clear();
  if (ev.method < 0 || !ev.fates[group].tallied) return;
  switch (group) {
    case group_benz:
      out.reserve(static_cast<size_t>(s.benz_count));
      for (int32_t e = 0; e < s.benz_count; ++e) out.push_back({s.benz_vpr[e], s.benz_ob[e]});
      break;
    case group_gaz:
      out.reserve(static_cast<size_t>(s.gas_count));
      for (int32_t e = 0; e < s.gas_count; ++e) out.push_back({s.gas_vpr_benz[e], s.gas_ob[e]});
      break;
    case group_ecu:
      out.reserve(static_cast<size_t>(s.ecu_count));
      for (int32_t e = 0; e < s.ecu_count; ++e) {
        const float vpr = ev.method == method_two
                              ? s.gas_vpr_benz[aligned_index(e, sync.k, sync.b, s.gas_count)]
                              : s.ecu_vpr[e];
        out.push_back({vpr, s.ecu_ob[e]});
      }
      break;
    default:
      break;
  }
}

}  // namespace veltaro
