#pragma once
// The steps of a run for each method, as the run driver calls them: log lines,
// loading, the page switch, the computation with the window's events processed
// once per cell, and the result shown in the map tables (shell/result_tables.h).
// "The map tables" below are g_kor, g_benz and g_gaz; "the page switch"
// writes fields.active_page and the window. Failures go through log_error
// (calc_error).
#include "calc/sync_search.h"
#include "import/ecu_loader.h"

namespace veltaro {

struct State;
struct WorkingFields;

// The engine-controller columns as cs_giri, cs_benz, cs_sft and cs_lft choose them.
EcuColumns chosen_ecu_columns(const WorkingFields& fields);

// Method 0 on the loaded records. Reads state.axis, state.store and
// state.decimal_separator; writes the log, the page switch, the map tables,
// state.evidence and the window (events once per cell).
void calc_avg_vpr(State& state);
// Method 1 on the loaded records. Reads and writes as calc_avg_vpr.
void calc_avg_map(State& state);
// Method 2: loads the examined engine-controller log and computes. Reads
// file_cont, cs_giri, cs_benz, cs_sft, cs_lft, state.examined and state.axis;
// writes state.store, state.layout, the log, the page switch, the map tables,
// state.evidence and the window.
void calc_ecu(State& state);
// Method 3: resets the record counts, reads K (ds_k_text), loads the pair of
// logs (file_gas, file_cont), synchronises and computes. Also reads
// cs_charset, ds_b_text and state.axis; writes state.store, state.sync_k,
// state.sync_b, state.layout, state.all_as_gas, ds_k_text and ds_b_text (the
// search), ds_chart, the log, the page switch, the map tables, state.evidence
// and the window.
void run_two(State& state);
// Method 3's computation under state.sync_k and state.sync_b. Reads
// state.axis, state.store and state.decimal_separator; writes the page switch,
// the map tables, state.evidence and the window.
void calc_two(State& state);

// Searches K and B when ds_k_text and ds_b_text hold neutral values and there
// are enough records; writes the coefficients found into those fields. Reads
// state.store and state.decimal_separator; writes ds_k_text, ds_b_text and the
// log.
void sync_search(State& state);
// The same with the given search (the fast one or the plain reference).
void sync_search_with(State& state, SyncFitFn fit);
// Reads ds_k_text and ds_b_text into state.sync_k and state.sync_b, draws both
// speed curves into ds_chart, logs the coefficients and judges the result.
// Also reads state.store, state.axis, state.calc_error and
// state.decimal_separator; writes state.sync_k, state.sync_b, ds_chart and
// the log.
void sync_check(State& state);

}  // namespace veltaro
