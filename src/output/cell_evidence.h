#pragma once
// What stands behind a body cell of the last run, as the window's tooltip
// says it: the record counts, or the windows where no record was found.
#include <cstdint>
#include <string>

namespace veltaro {

struct State;

// The record windows of cell [col, row] of the maps (both >= 1):
// "2,45…2,55 мс × 1900…2100 об/мин". Reads state.axis and
// state.decimal_separator.
std::string cell_window_text(const State& state, int col, int row);

// "Записей на бензине: 12; на газе: 37" (average methods), "Записей: 12"
// (trims), "Пар записей: 12" (two controllers); for a cell no record reached,
// "Нет записей в окне …". Empty before any completed run or outside the body.
// Reads state.evidence (method, counts), and for the window text as
// cell_window_text.
std::string cell_evidence_text(const State& state, int col, int row);

enum MapKind { map_kor = 0, map_benz = 1, map_gaz = 2 };

// How many records the value of body cell [col, row] of a map stands on: the
// petrol records behind g_benz, the gas records behind g_gaz, and behind g_kor
// the fewer of the two (average methods) or its trim records (trim methods).
// -1 before any completed run or outside the body. Reads state.evidence
// (method, counts).
int32_t cell_record_count(const State& state, MapKind map, int col, int row);

// Whether every record behind a change-map cell of the last trim-method run had
// zero trims (the engine controller was not correcting there). Reads state.evidence.
bool cell_zero_trims(const State& state, int col, int row);

}  // namespace veltaro
