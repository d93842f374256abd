#pragma once
// What stands behind a body cell of the last run, as the window's tooltip
// says it: the record counts, or the windows where no record was found.
#include <cstdint>
#include <string>
#include <vector>

#include "core/axis.h"
#include "core/evidence.h"
#include "core/message.h"

namespace veltaro {

// What the texts below read of a run: its axis (points and tolerances), its
// evidence (method, counts, cells of zero trims) and the decimal mark of the
// window times.
struct RunEvidence {
  const Axis& axis;
  const Evidence& evidence;
  char decimal_separator = ',';
};

// The record windows of cell [col, row] of the maps (both >= 1):
// "2,45…2,55 мс × 1900…2100 об/мин". Reads the axis and the separator.
Message cell_window_text(const RunEvidence& run, int col, int row);

// "Записей на бензине: 12; на газе: 37" (average methods), "Записей: 12"
// (trims), "Пар записей: 12" (two controllers); for a cell no record reached,
// "Нет записей в окне …"; a change taken against the petrol trims says
// which reference and on how many records; a cell of zero trims alone says
// so. One message per line; none before any completed run (evidence.method
// -1) or outside the body.
std::vector<Message> cell_evidence_text(const RunEvidence& run, int col, int row);

enum MapKind { map_kor = 0, map_benz = 1, map_gaz = 2 };

// How many records the value of body cell [col, row] of a map stands on: the
// petrol records behind g_benz, the gas records behind g_gaz, and behind g_kor
// the fewer of the two (average methods) or its trim records (trim methods).
// -1 before any completed run or outside the body.
int32_t cell_record_count(const Evidence& evidence, MapKind map, int col, int row);

// Whether every record behind a change-map cell of the last trim-method run had
// zero trims (the engine controller was not correcting there).
bool cell_zero_trims(const Evidence& evidence, int col, int row);

}  // namespace veltaro
