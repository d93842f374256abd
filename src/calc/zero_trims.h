#pragma once
// Cells of a trim method's change map that stand only on records with no
// closed-loop correction. An engine controller that is not correcting (full
// load, fuel cut, warm-up) logs a short-term trim at its neutral value (0 %,
// or a coefficient of 1, which the loading turned into 0 %) whatever its
// long-term adaptation; a cell made of such records says "no change needed"
// (or the adaptation's hair) without any evidence. Nothing here changes a value.
#include <cstdint>

#include "calc/method_result.h"
#include "calc/sync_search.h"
#include "core/axis.h"
#include "core/record_store.h"
#include "core/zeroed_array.h"

namespace veltaro {

struct ZeroTrimCells {
  ZeroedArray<uint8_t> cells;  // [column, row] of the map, 1 where marked
  int32_t count = 0;
};

// The cells with a value in `result.kor` whose every record (method 2) or
// pair (method 3, `two` with `sync`) has a short-term trim of exactly 0,
// whatever its long-term trim.
ZeroTrimCells zero_trim_cells(const Axis& axis, const RecordStore& store, const MethodResult& result, bool two,
                              SyncFit sync);

}  // namespace veltaro
