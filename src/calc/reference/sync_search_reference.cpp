/*
 * Tries every pair of 101 offsets and 101 slopes and keeps the one whose paired records differ
 * least in speed on average; both logs need at least one record.
 */
#include "calc/reference/sync_search_reference.h"

#include <cstdlib>

#include "calc/sync.h"
#include "calc/sync_search.h"

namespace veltaro {

SyncFit sync_fit_reference(const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                           int32_t gas_count) {
  const auto base = static_cast<float>(static_cast<double>(gas_count) / ecu_count);
  float best_error = 999999;
  SyncFit best{base, -50};
  for (int32_t b = -50; b <= 50; ++b) {
    for (int32_t s = -50; s <= 50; ++s) {
      // With 3000 gas and 2000 engine-controller records base is 1.5, so k runs from 1.0 to 2.0.
      const auto k = static_cast<float>(static_cast<double>(base) + s / 100.0);
      float sum = 0;  // single precision on purpose: near-ties resolve by its rounding
      for (int32_t e = 0; e < ecu_count; ++e) {
        const int32_t g = aligned_index(e, k, b, gas_count);
        sum += static_cast<float>(std::abs(int32_t{ecu_ob[e]} - int32_t{gas_ob[g]}));
      }
      const auto error = static_cast<float>(static_cast<double>(sum) / ecu_count);
      // Strict, so of equal errors the first one tried stays.
      if (error < best_error) {
        best_error = error;
        best = {k, b};
      }
    }
  }
  return best;
}

}  // namespace veltaro
