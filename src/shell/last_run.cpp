/*
 * Works out where the last run's records fell on first demand and keeps the tally in
 * state.evidence.
 */
#include "shell/last_run.h"

#include "calc/record_fates.h"
#include "shell/state.h"

namespace veltaro {

void tally_record_fates(State& state, Method method) {
  state.evidence.fates = tally_fates(state.axis, state.store, {state.sync_k, state.sync_b}, state.evidence, method);
  state.evidence.method = method;
}

void tally_last_run(State& state) {
  const Evidence& ev = state.evidence;
  if (ev.method < 0) return;
  // One tallied group shows that the work is done; a negative method above means there is no run
  // to tally.
  for (const GroupFates& g : ev.fates)
    if (g.tallied) return;
  tally_record_fates(state, static_cast<Method>(ev.method));
}

void record_points(const State& state, RecordGroup group, std::vector<RecordPoint>& out) {
  record_points(state.store, {state.sync_k, state.sync_b}, state.evidence, group, out);
}

}  // namespace veltaro
