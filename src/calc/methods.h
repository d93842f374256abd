#pragma once
// The four calculation methods: each reads the axis and the loaded records
// (and, for two controllers, the synchronisation) and returns the map cells as
// numbers with the records behind them. Cells are computed column by column,
// row by row within a column, with `tick` called once before each cell.
#include "calc/method_result.h"
#include "calc/sync_search.h"
#include "core/axis.h"
#include "core/record_store.h"

namespace veltaro {

MethodResult avg_vpr_result(const Axis& axis, const RecordStore& store, const CellTick& tick = {});  // method 0
MethodResult avg_map_result(const Axis& axis, const RecordStore& store, const CellTick& tick = {});  // method 1
MethodResult ecu_result(const Axis& axis, const RecordStore& store, const CellTick& tick = {});      // method 2
// Method 3: engine-controller record e pairs with gas record B + K*e.
MethodResult two_result(const Axis& axis, const RecordStore& store, SyncFit sync, const CellTick& tick = {});

}  // namespace veltaro
