/*
 * Fills a MethodResult cell by cell: for each pair of an engine speed point and an injection time
 * point the whole store is scanned, and the sums and counts go to a cell helper together with the
 * result. The start call has to come before the loops. Point (i, j) belongs to cell (j + 1, i +
 * 1), as index 0 is left out on both axes. Where windows overlap, a record counts in more than one
 * cell.
 */
#include "calc/reference/methods_reference.h"

#include <cmath>
#include <cstdint>

#include "calc/method_cells.h"
#include "calc/sync.h"

namespace veltaro {

namespace {

// The windows written out as the methods define them: injection-time bounds in
// double from the f32 point and tolerance, speed bounds in integers.
bool in_vpr_window(const Axis& a, int i, float t) {
  // Both ends belong to the window: a point of 2.5 with tolerances of 0.25 takes 2.25 through
  // 2.75. A NaN time fails the comparisons and falls in no window.
  const double lo = static_cast<double>(a.vpr_points[i]) - static_cast<double>(a.vpr_delta_minus);
  const double hi = static_cast<double>(a.vpr_points[i]) + static_cast<double>(a.vpr_delta_plus);
  return lo <= t && t <= hi;
}

bool in_ob_window(const Axis& a, int j, uint16_t n) {
  // Widened before the subtraction, so a point of 300 with a tolerance of 500 gives a low bound of
  // -200 whatever the width of the point's own type.
  const int64_t lo = static_cast<int64_t>(a.ob_points[j]) - a.ob_delta_minus;
  const int64_t hi = static_cast<int64_t>(a.ob_points[j]) + a.ob_delta_plus;
  return lo <= n && n <= hi;
}

}  // namespace

MethodResult avg_vpr_result_reference(const Axis& a, const RecordStore& s) {
  MethodResult r;
  start_average_result(a, r);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      double benz_sum = 0;
      int32_t benz_count = 0;
      for (int32_t e = 0; e < s.benz_count; ++e) {
        if (in_vpr_window(a, i, s.benz_vpr[e]) && in_ob_window(a, j, s.benz_ob[e])) {
          benz_sum += s.benz_map[e];
          ++benz_count;
        }
      }
      // The gas scan is a callback because its pressure window depends on the reference that
      // avg_vpr_cell passes in; the row i has no other say in which gas records are taken.
      avg_vpr_cell(a, j + 1, i + 1, benz_sum, benz_count,
                         [&](double reference, double& sum, int32_t& count) {
                           const double lo = map_window_low(a, reference);
                           const double hi = map_window_high(a, reference);
                           for (int32_t e = 0; e < s.gas_count; ++e) {
                             const double map = s.gas_map[e];
                             // The last test drops zero, negative and NaN injection times, which
                             // must not enter the sum.
                             if (map >= lo && map <= hi && in_ob_window(a, j, s.gas_ob[e]) &&
                                 s.gas_vpr_benz[e] > 0) {
                               sum += s.gas_vpr_benz[e];
                               ++count;
                             }
                           }
                         }, r);
    }
  }
  return r;
}

MethodResult avg_map_result_reference(const Axis& a, const RecordStore& s) {
  MethodResult r;
  start_average_result(a, r);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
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
      avg_map_cell(j + 1, i + 1, benz_sum, benz_count, gas_sum, gas_count, r);
    }
  }
  return r;
}

MethodResult ecu_result_reference(const Axis& a, const RecordStore& s) {
  MethodResult r;
  start_trim_result(a, ECU_DECIMALS, r);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      double sum = 0;
      int32_t count = 0;
      for (int32_t e = 0; e < s.ecu_count; ++e) {
        if (std::isnan(s.ecu_sft[e])) continue;  // a record without a value
        if (in_vpr_window(a, i, s.ecu_vpr[e]) && in_ob_window(a, j, s.ecu_ob[e])) {
          // Two separate additions in double: adding the trims to each other first could round
          // differently and change the last bits.
          sum += s.ecu_lft[e];
          sum += s.ecu_sft[e];
          ++count;
        }
      }
      trim_cell(j + 1, i + 1, sum, count, ECU_MIN_RECORDS, r);
    }
  }
  return r;
}

MethodResult two_result_reference(const Axis& a, const RecordStore& s, SyncFit sync) {
  MethodResult r;
  start_trim_result(a, TWO_DECIMALS, r);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      double sum = 0;
      int32_t count = 0;
      // Without gas records no engine-controller record has a partner.
      for (int32_t e = 0; s.gas_count > 0 && e < s.ecu_count; ++e) {
        if (std::isnan(s.ecu_sft[e])) continue;  // keeps its place for the pairing, adds nothing
        // With k = 0.5 and b = 2, record 5 gives 2.5, rounded half to even to 2, and so pairs with
        // gas record 4, or with the last one if the log is shorter.
        const int32_t g = aligned_index(e, sync.k, sync.b, s.gas_count);
        if (in_vpr_window(a, i, s.gas_vpr_benz[g]) && in_ob_window(a, j, s.ecu_ob[e])) {
          sum += s.ecu_lft[e];
          sum += s.ecu_sft[e];
          ++count;
        }
      }
      trim_cell(j + 1, i + 1, sum, count, TWO_MIN_PAIRS, r);
    }
  }
  return r;
}

}  // namespace veltaro
