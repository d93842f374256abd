#pragma once
// The synchronisation search as a plain scan, candidate after candidate and
// record after record. Slow (about 1.3 billion steps at full capacity); it is
// what the fast path is tested and measured against.
#include <cstdint>

#include "calc/sync_search.h"

namespace veltaro {

// Best (K, B): B from -50 to 50, K from base - 0.50 to base + 0.50 by 0.01.
SyncFit sync_fit_reference(const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                           int32_t gas_count);

}  // namespace veltaro
