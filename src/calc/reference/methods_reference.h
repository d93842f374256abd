#pragma once
// The cell loops of the four methods as plain per-cell scans: every record is
// tested against every cell. Slow, and obviously right; the fast fillers of
// calc/method_tables.h must produce the very same cell texts.
namespace veltaro {

struct State;

void fill_avg_vpr_tables_reference(State& state);
void fill_avg_map_tables_reference(State& state);
void fill_ecu_table_reference(State& state);
void fill_two_table_reference(State& state);

}  // namespace veltaro
