/*
 * Stores a failure in the State and shows it, and lends the run log and the record store to the
 * import routines.
 */
#include "shell/report.h"

#include <string>
#include <utility>

#include "shell/log.h"
#include "shell/state.h"

namespace veltaro {

namespace {
// A slot that holds its placeholder names no file.
bool names_a_file(const std::string& slot) {
  return !slot.empty() && slot != FILE_GAS_NONE && slot != FILE_CONT_NONE && slot != FILE_NOT_LOADED;
}
}  // namespace

void report_failure(State& state, Failure failure) {
  if (!names_a_file(failure.file)) failure.file.clear();
  // The argument is moved from here, so the box and the log line below read state.failure.
  state.failure = std::move(failure);
  ++state.failures_reported;
  state.window->failure_box(*state.failure);
  log_add(state, msg(VT_TR("LogLine", "Ошибка: %1"), failure_text(state.failure->code)));
  state.calc_error = 1;
}

Failure stopped(State& state, Failure failure) {
  report_failure(state, std::move(failure));
  // Returns a copy of the stored failure, with any placeholder file name already cleared.
  return *state.failure;
}

void StateLog::line(const Message& text) { log_add(state_, text); }

void StateLog::events() { process_events(state_); }

LoadTarget load_target(State& state, StateLog& log) { return {state.store, state.evidence, log}; }

}  // namespace veltaro
