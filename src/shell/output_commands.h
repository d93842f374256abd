#pragma once
// The output commands on the program's state: the export, the printout, the
// texts beside a cell and the change map as the apply step reads it. Each
// gathers what the output layer needs from the State and writes back the
// lines it reports.
#include <functional>
#include <string>

#include "core/failure.h"
#include "output/apply_map.h"
#include "output/cell_evidence.h"
#include "output/print_canvas.h"
#include "output/text_export.h"

namespace veltaro {

struct State;

// The text export of change_table (output/text_export.h) titled with the time of
// state.clock; on success logs "Данные сохранены в текстовый файл <path>",
// on failure file_failed with the path and the system's description.
// `word` words its titles (the window's language; empty: Russian).
// Reads change_table and state.clock; writes the log.
Checked write_text_export(State& state, const std::string& path, const ExportWording& word = {});

// The printout of change_table (output/print_map.h). Read change_table and state.clock;
// write the log and the window (pending events, the error box).
bool check_print_data(State& state);
bool print_map_document(State& state, PrintCanvas& canvas, bool colour);
void print_map(State& state, bool colour, const std::function<PrintCanvas*()>& choose_printer);

// What the texts beside a cell read (output/cell_evidence.h): state.axis,
// state.evidence and state.decimal_separator, referred to, not copied.
RunEvidence run_evidence(const State& state);

// The change map of the last completed run as the apply step reads it (see
// change_grid): no_run before a completed run (state.evidence.method -1).
// The cells marked as standing on records without correction
// (cell_zero_trims) change nothing. Reads state.evidence, state.axis and
// state.change; writes nothing.
ChangeGridResult last_change_grid(const State& state);

}  // namespace veltaro
