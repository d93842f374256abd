#include "shell/run.h"

#include <cstdio>
#include <string>

#include "shell/log.h"
#include "shell/state.h"
#include "shell/axis_setup.h"
#include "shell/load_steps.h"
#include "shell/method_steps.h"
#include "shell/run_input.h"

namespace veltaro {

namespace {

std::string two_digits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

// hh:nn.ss
std::string clock_text(const LocalTime& t) {
  return two_digits(t.hour) + ":" + two_digits(t.minute) + "." + two_digits(t.second);
}

// Minutes and seconds (within the hour) of the span from start to end plus
// one second, fractions dropped: a run of 0.4 s shows 00.01.
std::string duration_text(const LocalTime& start, const LocalTime& end) {
  int64_t span_ms = end.epoch_ms + 1000 - start.epoch_ms;
  if (span_ms < 0) span_ms = 0;  // the clock went back: show no span rather than garbage
  const int64_t seconds = span_ms / 1000;
  return two_digits(seconds / 60 % 60) + "." + two_digits(seconds % 60);
}

void run_steps(State& state) {
  state.calc_error = 0;
  state.failure.reset();
  state.change = {};
  state.fields.logtext.clear();
  state.log.clear();
  log_add(state, version_message());
  const LocalTime start = state.clock();
  log_add(state, msg(VT_TR("LogLine", "Начало: %1"), clock_text(start)));

  if (!setup_axes(state, true)) return;

  // The fields as they stand now: the window may change them while the run
  // processes its events.
  const RunInput in = read_run_input(state);
  Method ran = method_avg_vpr;
  switch (in.method) {
    case method_ecu:
      ran = method_ecu;
      if (!calc_ecu(state, in)) return;
      break;
    case method_two:
      ran = method_two;
      if (!run_two(state, in)) return;
      break;
    default:
      if (!load_gas_files(state, in.files)) return;
      // The method is read once more: the list may have changed while the logs loaded.
      ran = state.fields.alg_select.index == method_avg_vpr ? method_avg_vpr : method_avg_map;
      if (ran == method_avg_vpr)
        calc_avg_vpr(state, in);
      else
        calc_avg_map(state, in);
      break;
  }
  // Where the records fell is worked out only when asked for (tally_last_run).
  state.evidence.method = ran;

  const LocalTime end = state.clock();
  log_add(state, msg(VT_TR("LogLine", "Завершение: %1 ( %2 )"), clock_text(end), duration_text(start, end)));
}

}  // namespace

void go_buttonClick(State& state) {
  // The window processes events during a run, so the start button can reach
  // here again; a second run over the same records is refused.
  if (state.run_active) return;
  state.run_active = true;
  run_steps(state);
  state.run_active = false;
}

}  // namespace veltaro
