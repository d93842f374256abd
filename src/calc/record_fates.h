#pragma once
// Where the records of a run fell: for each record group the method used, how
// many records reached a cell and, for the others, why not.
#include <array>
#include <vector>

#include "calc/sync_search.h"
#include "core/axis.h"
#include "core/evidence.h"
#include "core/record_store.h"
#include "core/method.h"

namespace veltaro {

// The fates of every group under the run's grid and records; `sync` places the
// pairs of method 3, and for method 0 the reference pressures and petrol
// counts of `evidence` decide which gas records a cell took.
std::array<GroupFates, group_kinds> tally_fates(const Axis& axis, const RecordStore& store, SyncFit sync,
                                                const Evidence& evidence, Method method);

// The records of a group of a tallied run (evidence.method, evidence.fates),
// in record order; empty for a group the method did not use. The average
// injection time method places gas records by pressure: they are given at
// their logged petrol injection time.
void record_points(const RecordStore& store, SyncFit sync, const Evidence& evidence, RecordGroup group,
                   std::vector<RecordPoint>& out);

}  // namespace veltaro
