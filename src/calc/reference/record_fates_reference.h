#pragma once
// Where the records fell, as a plain scan: every record tested against every
// window and every cell. tally_fates must give the very same figures.
#include <array>

#include "calc/sync_search.h"
#include "core/axis.h"
#include "core/evidence.h"
#include "core/record_store.h"
#include "core/method.h"

namespace veltaro {

// As tally_fates (calc/record_fates.h): the fates of every group under the
// run's grid and records, `sync` placing the pairs of method 3 and, for
// method 0, the reference pressures and petrol counts of `evidence`.
std::array<GroupFates, group_kinds> tally_fates_reference(const Axis& axis, const RecordStore& store, SyncFit sync,
                                                          const Evidence& evidence, Method method);

}  // namespace veltaro
