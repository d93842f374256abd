#pragma once
// All program-wide data in one object, passed by reference to the routines of
// the core. A fresh State holds the values the program has at start.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/axis.h"
#include "core/clock.h"
#include "core/evidence.h"
#include "core/log_layout.h"
#include "core/record_store.h"
#include "core/value_grid.h"
#include "core/window_port.h"
#include "core/working_fields.h"

namespace veltaro {

// Separator and lines to skip that the last successful examination of the
// engine-controller log settled. Kept apart from FileLayout, which every
// recognition of another file rewrites.
struct ExaminedLayout {
  char splitter = 0;
  uint8_t head_line = 0;
  LogFormat format = LogFormat::wide;  // lines of the wide table made of the file
  uint8_t col_status = 0;              // fuel-system status column found by recognition; 0 = none
  bool status_flag = false;            // that column is a closed-loop flag (LogColumns::status_flag)
  // A gas-controller log examined for its trims: its gas injection time
  // column; only rows logged on gas (a time other than 0) are loaded.
  uint8_t col_gas = 0;
};

struct ColdRule {
  bool drop = false;
  double reducer = 40;  // °C
  double coolant = 70;  // °C
};

struct State {
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  WorkingFields fields;
  RecordStore store;
  FileLayout layout;
  ExaminedLayout examined;
  Axis axis;
  Evidence evidence;  // counts and record fates of the last run
  // The last run's change map as numbers, beside its texts in g_kor: what is
  // applied to a controller's map, so that the shown decimals and decimal
  // mark do not cut the change. Emptied when a run starts.
  ChangeValues change;

  uint8_t calc_error = 0;
  // Lines the error box shows under the message of the last log_error (why
  // the column choice does not serve, ...); veltaro-cli prints them on
  // standard error. Emptied when a run starts.
  std::vector<std::string> error_detail;
  uint8_t all_as_gas = 0;
  bool run_active = false;  // a run is under way; a second start is refused

  // Records of gas-controller logs logged below these temperatures are
  // cold; with drop set they are left out (a setting beside the settings
  // file, and veltaro-cli's --drop-cold / --cold-limits).
  ColdRule cold_rule;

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

}  // namespace veltaro
