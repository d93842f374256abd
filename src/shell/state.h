#pragma once
// All program-wide data in one object. Only the shell reads and writes it:
// the layers below take what they read as arguments and return what they
// produce. A fresh State holds the values the program has at start.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/axis.h"
#include "core/clock.h"
#include "core/evidence.h"
#include "core/failure.h"
#include "core/log_layout.h"
#include "core/message.h"
#include "core/record_store.h"
#include "core/trim_options.h"
#include "core/value_grid.h"
#include "core/window_port.h"
#include "shell/working_fields.h"

namespace veltaro {

struct State {
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  WorkingFields fields;
  // The run log as messages, line for line with fields.logtext (its Russian
  // text); the window and veltaro-cli word these in their language.
  std::vector<Message> log{version_message()};
  RecordStore store;
  // The layout of the file last recognised or examined (recognise_file,
  // inspect_file); no loader reads it: each is handed the layout it reads by.
  FileLayout layout;
  // What the last successful examination of the engine-controller log settled.
  ExaminedLayout examined;
  Axis axis;
  Evidence evidence;  // counts and record fates of the last run
  // The last run's change map as numbers, beside its texts in change_table: what is
  // applied to a controller's map, so that the shown decimals and decimal
  // mark do not cut the change. Emptied when a run starts.
  ChangeValues change;

  // 1 once a failure was reported since the run began (report_failure): what
  // the window and the apply commands read of the last run. The run's steps
  // stop on the failure they return, not on this.
  uint8_t calc_error = 0;
  // The last failure reported (report_failure): its code, file and the lines
  // the error box shows under the message; veltaro-cli prints those lines on
  // standard error. Emptied when a run starts.
  std::optional<Failure> failure;
  // Failures reported since the state was made, runs or not: veltaro-cli's
  // exit status, whatever the messages say.
  int32_t failures_reported = 0;
  uint8_t all_as_gas = 0;
  bool run_active = false;  // a run is under way; a second start is refused

  // Records of gas-controller logs logged below these temperatures are
  // cold; with drop set they are left out (a setting beside the settings
  // file, and veltaro-cli's --drop-cold / --cold-limits).
  ColdRule cold_rule;

  // The engine-controller method's petrol reference and trim lag (settings
  // beside the settings file, and veltaro-cli's --petrol-reference,
  // --petrol-log, --trim-lag); all off at start.
  TrimOptions trim_options;

  // The change map's colours (window and colour printout) reach full colour
  // at +-this many %: 100 as the program always coloured, or 25 or 10 (a
  // setting beside the settings file).
  int colour_scale = 100;

  // Synchronisation coefficients as last read by sync_check / run_two.
  float sync_k = 0;
  int32_t sync_b = 0;

  // Decimal separator of fixed notation, taken from the locale at start.
  char decimal_separator = ',';
  ClockFn clock = &local_now;

  WindowPort* window = &headless_window;

 private:
  HeadlessWindow headless_window;
};

// Fixed notation with the locale's separator: reads state.decimal_separator.
std::string format_fixed(const State& state, double value, int decimals);

}  // namespace veltaro
