#pragma once
// The steps of a run for each method, as the run driver calls them: log lines,
// loading, the page switch, the computation with the window's events processed
// once per cell, and the result shown in the map tables (shell/result_tables.h).
// All of them read state.axis and write state.store, state.fields.logtext,
// the map tables, state.evidence and, on failure, state.calc_error.
#include "calc/sync_search.h"
#include "import/ecu_loader.h"

namespace veltaro {

struct State;
struct WorkingFields;

// The engine-controller columns as cs_giri, cs_benz, cs_sft and cs_lft choose them.
EcuColumns chosen_ecu_columns(const WorkingFields& fields);

// Method 0 on the loaded records; also reads the tolerances for its log lines.
void calc_avg_vpr(State& state);
// Method 1 on the loaded records.
void calc_avg_map(State& state);
// Method 2: loads the examined engine-controller log (file_cont, the column
// lists, state.examined) and computes.
void calc_ecu(State& state);
// Method 3: resets the record counts, reads K (ds_k_text), loads the pair of
// logs (file_gas, file_cont), synchronises and computes.
void run_two(State& state);
// Method 3's computation under state.sync_k and state.sync_b.
void calc_two(State& state);

// Searches K and B when ds_k_text and ds_b_text hold neutral values and there
// are enough records; writes the coefficients found into those fields.
void sync_search(State& state);
// The same with the given search (the fast one or the plain reference).
void sync_search_with(State& state, SyncFitFn fit);
// Reads ds_k_text and ds_b_text into state.sync_k and state.sync_b, draws both
// speed curves into ds_chart, logs the coefficients and judges the result.
void sync_check(State& state);

}  // namespace veltaro
