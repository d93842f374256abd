#pragma once
// The evidence of the last run that is worked out only when asked for: where
// the records fell (the coverage window, veltaro-cli --evidence).
#include <vector>

#include "core/evidence.h"
#include "shell/working_fields.h"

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

// The records of a group of the last tallied run, in record order (see
// calc/record_fates.h). Reads state.store, state.evidence (method, fates),
// state.sync_k and state.sync_b; writes only `out`.
void record_points(const State& state, RecordGroup group, std::vector<RecordPoint>& out);

}  // namespace veltaro
