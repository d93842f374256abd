#pragma once
// Synchronisation of a gas-controller log and an engine-controller log by
// engine speed: engine-controller record e pairs with gas record B + K*e.
#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/sync_search.h"
#include "core/record_store.h"
#include "core/text.h"
#include "core/chart_point.h"

namespace veltaro {

// The gas-controller record paired with engine-controller record e under (k, b).
inline int32_t aligned_index(int32_t e, float k, int32_t b, int32_t gas_count) {
  // e*k is exact in double: e has at most 17 significant bits, k 24.
  const int64_t rounded = round_half_even(static_cast<double>(e) * static_cast<double>(k));
  const auto sum = static_cast<int32_t>(static_cast<uint32_t>(
      static_cast<uint64_t>(rounded) + static_cast<uint64_t>(static_cast<int64_t>(b))));
  if (sum < 0) return 0;
  if (sum > gas_count - 1) return gas_count - 1;
  return sum;
}

// What a pair of coefficients makes of the two logs: both speed curves over
// the engine-controller records and their mean difference.
struct SyncTrace {
  std::vector<ChartPoint> ecu_curve;
  std::vector<ChartPoint> gas_curve;  // empty when there is no gas record to pair with
  bool partnerless = false;           // engine-controller records but no gas record
  float mean = 0;                     // mean speed difference, summed in single precision
};

SyncTrace trace_sync(const RecordStore& store, SyncFit fit);

}  // namespace veltaro
