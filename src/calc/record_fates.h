#pragma once
// Where the records of the last run fell: for each record group the method
// used, how many records reached a cell and, for the others, why not.
// Reads the axis, the record store, sync_k / sync_b and (average injection
// time) the reference pressures the cells used; writes state.evidence.fates.
#include <cstdint>
#include <vector>

#include "core/evidence.h"
#include "core/working_fields.h"

namespace veltaro {

struct State;

// Called after the method has filled its tables. Reads state.axis,
// state.store, state.sync_k and state.sync_b (method 3), and for method 0
// state.evidence.reference_pressure and n_benz; writes state.evidence.fates
// and state.evidence.method.
void tally_record_fates(State& state, Method method);

// The same for the last completed run, once: a run does not tally by itself,
// so that only a user who looks at the figures pays for them. Reads
// state.evidence (method, fates), then as tally_record_fates.
void tally_last_run(State& state);

// A record as the grid sees it: the injection time that places it in a row
// (for the two-controller method the paired gas record's petrol time) and its speed.
struct RecordPoint {
  float vpr;
  uint16_t ob;
};

// The records of a group of the last tallied run, in record order; empty for a
// group the method did not use. The average injection time method places gas
// records by pressure: they are given at their logged petrol injection time.
// Reads state.store, state.evidence (method, fates), state.sync_k and
// state.sync_b; writes only `out`.
void record_points(const State& state, RecordGroup group, std::vector<RecordPoint>& out);

}  // namespace veltaro
