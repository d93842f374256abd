#pragma once
// Synchronisation of a gas-controller log and an engine-controller log by
// engine speed: engine-controller record e pairs with gas record B + K*e.
#include <cmath>
#include <cstdint>

#include "core/text.h"

namespace veltaro {

struct State;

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

// Searches K and B when ds_k_text and ds_b_text hold neutral values.
void sync_search(State& state);

// Applies ds_k_text / ds_b_text, draws both speed curves, judges the result.
void sync_check(State& state);

}  // namespace veltaro
