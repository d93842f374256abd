#pragma once
// The synchronisation search over two speed arrays, on its own inputs, so
// that the fast path and the plain reference can be held against each other.
#include <cstdint>

namespace veltaro {

// A pair of synchronisation coefficients.
struct SyncFit {
  float k = 0;
  int32_t b = 0;
};

// Which per-record kernel the search runs. `best` picks the widest the
// processor supports; `portable` is the plain C++ kernel, kept reachable for tests.
enum class SyncLanes { best, portable };

// Best (K, B) of the 101 x 101 candidates around gas_count / ecu_count, with
// the mean speed difference summed in single precision and ties resolved in
// favour of the smaller B, then the smaller K. Needs 1 <= ecu_count and
// 1 <= gas_count, both at most MAX_RECORDS. threads 0: one per core.
SyncFit sync_fit(const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                 int32_t gas_count, SyncLanes lanes = SyncLanes::best, int threads = 0);

// A search over the two speed arrays (the fast one or the plain reference).
using SyncFitFn = SyncFit (*)(const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                              int32_t gas_count);

}  // namespace veltaro
