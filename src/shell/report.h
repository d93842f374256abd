#pragma once
// How a step's failure reaches the user, and the log that the import
// routines write to.
#include <string_view>

#include "core/failure.h"
#include "core/log_sink.h"
#include "import/load_target.h"

namespace veltaro {

struct State;

// The one way a stop is reported, in this order: the error box (the message,
// the detail lines, the file), the "Ошибка: " log line, the window's pending
// events, then calc_error := 1. A file that is a slot's placeholder text
// ("... не открыт") names no file. Writes state.failure, counts
// state.failures_reported, the window, fields.logtext and state.calc_error.
void report_failure(State& state, Failure failure);

// report_failure, then the failure as reported, for the step to return: its
// caller stops on the step's value, never on a flag.
Failure stopped(State& state, Failure failure);

// The run log of a state as a LogSink: each line through log_add.
class StateLog : public LogSink {
 public:
  explicit StateLog(State& state) : state_(state) {}
  void line(const Message& text) override;
  void events() override;

 private:
  State& state_;
};

// The record store and evidence of `state`, lines to `log`.
LoadTarget load_target(State& state, StateLog& log);

}  // namespace veltaro
