/*
 * Connects the output layer to the State. The export and the printouts take change_table and the
 * clock from it, and a StateReport made for the one call carries log lines, window events and
 * error boxes back. last_change_grid starts instead from the numbers kept in state.change, and
 * state.evidence decides whether they count and which cells become zero.
 */
#include "shell/output_commands.h"

#include <cmath>

#include "output/cell_evidence.h"
#include "shell/log.h"
#include "shell/state.h"
#include "output/print_map.h"
#include "output/text_export.h"

namespace veltaro {

namespace {

// A printout's lines go to the run log, its errors to the window's box.
class StateReport final : public PrintReport {
 public:
  explicit StateReport(State& state) : state_(state) {}
  void log(const Message& line) override { log_add(state_, line); }
  // The qualified name is needed: unqualified, it would find this member, which takes no argument.
  void process_events() override { veltaro::process_events(state_); }
  void error_box(const Message& message) override { state_.window->error_box(message); }

 private:
  State& state_;
};

PrintInput print_input(const State& state) { return {state.fields.change_table, state.clock, state.colour_scale}; }

}  // namespace

Checked write_text_export(State& state, const std::string& path, const ExportWording& word) {
  const TextExportResult written = export_change_map(path, state.fields.change_table, state.clock(), word);
  if (!written.ok) return file_failure(path, written.error);
  log_add(state, written.log_line);
  return Done{};
}

bool check_print_data(State& state) {
  StateReport report(state);
  return check_print_data(state.fields.change_table, report);
}

bool print_map_document(State& state, PrintCanvas& canvas, bool colour) {
  StateReport report(state);
  return print_map_document(print_input(state), canvas, colour, report);
}

void print_map(State& state, bool colour, const std::function<PrintCanvas*()>& choose_printer) {
  StateReport report(state);
  print_map(print_input(state), colour, choose_printer, report);
}

RunEvidence run_evidence(const State& state) { return {state.axis, state.evidence, state.decimal_separator}; }

ChangeGridResult last_change_grid(const State& state) {
  // show_result fills state.change before the run stores evidence.method, so the method is what
  // tells a completed run.
  if (state.evidence.method < 0) return change_grid(state.axis, ChangeValues{});
  ChangeGridResult out = change_grid(state.axis, state.change);
  if (!out.ok()) return out;
  // A cell where the engine controller was not correcting proves nothing: no
  // change there, whatever hair of long-term adaptation its value carries.
  ChangeGrid& g = out.value();
  const size_t cols = g.speeds.size();
  for (size_t k = 0; k < g.change.size(); ++k) {
    // k runs row by row over the body cells, while the evidence counts from 1: with 5 speeds, k =
    // 7 gives col 3, row 2.
    const int col = static_cast<int>(k % cols) + 1, row = static_cast<int>(k / cols) + 1;
    // NaN stays NaN rather than becoming a zero change.
    if (!std::isnan(g.change[k]) && cell_zero_trims(state.evidence, col, row)) g.change[k] = 0;
  }
  return out;
}

}  // namespace veltaro
