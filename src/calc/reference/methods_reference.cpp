#include "calc/reference/methods_reference.h"

#include <cstdint>

#include "calc/method_cells.h"
#include "calc/sync.h"
#include "core/log.h"
#include "core/state.h"

namespace veltaro {

namespace {

// The windows written out as the methods define them: injection-time bounds in
// double from the f32 point and tolerance, speed bounds in integers.
bool in_vpr_window(const Axis& a, int i, float t) {
  const double lo = static_cast<double>(a.vpr_points[i]) - static_cast<double>(a.vpr_delta_minus);
  const double hi = static_cast<double>(a.vpr_points[i]) + static_cast<double>(a.vpr_delta_plus);
  return lo <= t && t <= hi;
}

bool in_ob_window(const Axis& a, int j, uint16_t n) {
  const int64_t lo = static_cast<int64_t>(a.ob_points[j]) - a.ob_delta_minus;
  const int64_t hi = static_cast<int64_t>(a.ob_points[j]) + a.ob_delta_plus;
  return lo <= n && n <= hi;
}

}  // namespace

void fill_avg_vpr_tables_reference(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      double benz_sum = 0;
      int32_t benz_count = 0;
      for (int32_t e = 0; e < s.benz_count; ++e) {
        if (in_vpr_window(a, i, s.benz_vpr[e]) && in_ob_window(a, j, s.benz_ob[e])) {
          benz_sum += s.benz_map[e];
          ++benz_count;
        }
      }
      write_avg_vpr_cell(state, j + 1, i + 1, benz_sum, benz_count,
                         [&](double reference, double& sum, int32_t& count) {
                           const double lo = map_window_low(a, reference);
                           const double hi = map_window_high(a, reference);
                           for (int32_t e = 0; e < s.gas_count; ++e) {
                             const double map = s.gas_map[e];
                             if (map >= lo && map <= hi && in_ob_window(a, j, s.gas_ob[e]) &&
                                 s.gas_vpr_benz[e] > 0) {
                               sum += s.gas_vpr_benz[e];
                               ++count;
                             }
                           }
                         });
    }
  }
}

void fill_avg_map_tables_reference(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      double benz_sum = 0, gas_sum = 0;
      int32_t benz_count = 0, gas_count = 0;
      for (int32_t e = 0; e < s.benz_count; ++e) {
        if (in_vpr_window(a, i, s.benz_vpr[e]) && in_ob_window(a, j, s.benz_ob[e])) {
          benz_sum += s.benz_map[e];
          ++benz_count;
        }
      }
      for (int32_t e = 0; e < s.gas_count; ++e) {
        if (in_vpr_window(a, i, s.gas_vpr_benz[e]) && in_ob_window(a, j, s.gas_ob[e])) {
          gas_sum += s.gas_map[e];
          ++gas_count;
        }
      }
      write_avg_map_cell(state, j + 1, i + 1, benz_sum, benz_count, gas_sum, gas_count);
    }
  }
}

void fill_ecu_table_reference(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      double sum = 0;
      int32_t count = 0;
      for (int32_t e = 0; e < s.ecu_count; ++e) {
        if (in_vpr_window(a, i, s.ecu_vpr[e]) && in_ob_window(a, j, s.ecu_ob[e])) {
          sum += s.ecu_lft[e];
          sum += s.ecu_sft[e];
          ++count;
        }
      }
      write_trim_cell(state, j + 1, i + 1, sum, count, 1, 2);
    }
  }
}

void fill_two_table_reference(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      double sum = 0;
      int32_t count = 0;
      // Without gas records no engine-controller record has a partner.
      for (int32_t e = 0; s.gas_count > 0 && e < s.ecu_count; ++e) {
        const int32_t g = aligned_index(e, state.sync_k, state.sync_b, s.gas_count);
        if (in_vpr_window(a, i, s.gas_vpr_benz[g]) && in_ob_window(a, j, s.ecu_ob[e])) {
          sum += s.ecu_lft[e];
          sum += s.ecu_sft[e];
          ++count;
        }
      }
      write_trim_cell(state, j + 1, i + 1, sum, count, 2, 1);
    }
  }
}

}  // namespace veltaro
