#pragma once
// The four methods as plain per-cell scans: every record is tested against
// every cell. Slow, and obviously right; the fast methods of calc/methods.h
// must give the very same numbers and counts, bit for bit.
#include "calc/method_result.h"
#include "calc/sync_search.h"
#include "core/axis.h"
#include "core/record_store.h"

namespace veltaro {

MethodResult avg_vpr_result_reference(const Axis& axis, const RecordStore& store);
MethodResult avg_map_result_reference(const Axis& axis, const RecordStore& store);
MethodResult ecu_result_reference(const Axis& axis, const RecordStore& store);
MethodResult two_result_reference(const Axis& axis, const RecordStore& store, SyncFit sync);

}  // namespace veltaro
