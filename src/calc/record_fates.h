#pragma once
// Where the records of the last run fell: for each record group the method
// used, how many records reached a cell and, for the others, why not.
// Reads the axis, the record store, sync_k / sync_b and (average injection
// time) the reference pressures the cells used; writes state.evidence.fates.
#include "core/working_fields.h"

namespace veltaro {

struct State;

// Called after the method has filled its tables.
void tally_record_fates(State& state, Method method);

}  // namespace veltaro
