#pragma once
// The four methods, fast and plain, run on a State's axis and records with the
// result shown in its map tables: what a run does between its log lines, for
// tests and benchmarks that compare the tables the two paths give.
#include "calc/methods.h"
#include "calc/reference/methods_reference.h"
#include "shell/state.h"
#include "shell/result_tables.h"

namespace veltaro {

inline void fill_avg_vpr_tables(State& s) { show_result(s, avg_vpr_result(s.axis, s.store)); }
inline void fill_avg_map_tables(State& s) { show_result(s, avg_map_result(s.axis, s.store)); }
inline void fill_ecu_table(State& s) { show_result(s, ecu_result(s.axis, s.store)); }
inline void fill_two_table(State& s) { show_result(s, two_result(s.axis, s.store, {s.sync_k, s.sync_b})); }

inline void fill_avg_vpr_tables_reference(State& s) { show_result(s, avg_vpr_result_reference(s.axis, s.store)); }
inline void fill_avg_map_tables_reference(State& s) { show_result(s, avg_map_result_reference(s.axis, s.store)); }
inline void fill_ecu_table_reference(State& s) { show_result(s, ecu_result_reference(s.axis, s.store)); }
inline void fill_two_table_reference(State& s) {
  show_result(s, two_result_reference(s.axis, s.store, {s.sync_k, s.sync_b}));
}

}  // namespace veltaro
