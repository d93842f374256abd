#pragma once
// All program-wide data in one object, passed by reference to the routines of
// the core. A fresh State holds the values the program has at start.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/evidence.h"
#include "core/record_store.h"
#include "core/window_port.h"
#include "core/working_fields.h"

namespace veltaro {

// Layout of the file last examined by recognise_file (and adjusted by the
// engine-controller examination and loader).
struct FileLayout {
  std::string cur_file;
  uint8_t file_kind = 0;  // 0 none, 1 gas-controller log, 2 engine-controller log
  uint8_t col_ob = 0;
  uint8_t col_vpr_benz = 0;
  uint8_t col_vpr_gas = 0;
  uint8_t col_map = 0;
  uint8_t col_sft = 0;
  uint8_t col_lft = 0;
  uint8_t head_line = 0;
  char splitter = 0;
};

// Separator and lines to skip that the last successful examination of the
// engine-controller log settled. Kept apart from FileLayout, which every
// recognition of another file rewrites.
struct ExaminedLayout {
  char splitter = 0;
  uint8_t head_line = 0;
};

struct Axis {
  std::array<float, 256> vpr_points{};
  uint8_t vpr_count = 0;
  std::array<int32_t, 256> ob_points{};
  uint8_t ob_count = 0;
  float vpr_delta_minus = 0;
  float vpr_delta_plus = 0;
  uint16_t ob_delta_minus = 0;
  uint16_t ob_delta_plus = 0;
  float map_delta_minus = 0;
  float map_delta_plus = 0;
};

constexpr int MAX_FIELDS = 256;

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

  uint8_t calc_error = 0;
  uint8_t all_as_gas = 0;
  bool run_active = false;  // a run is under way; a second start is refused

  // Fields 1..256 of the line last split by split_line (index 0 unused).
  // They view into the caller's line and stay valid as long as that text does.
  std::array<std::string_view, MAX_FIELDS + 1> line_fields{};
  int32_t field_count = 0;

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
