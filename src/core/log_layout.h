#pragma once
// Which column of a trip log holds what: the one type that recognition fills,
// the examination and the column lists choose, the loaders read and the run
// driver and veltaro-cli hand over.
#include <cstdint>
#include <memory>
#include <string>

namespace veltaro {

// What recognition made of a trip log.
enum class LogKind : uint8_t {
  unknown = 0,  // no header of a known kind among the first lines
  gas = 1,      // gas-controller log: speed and both injection times
  ecu = 2,      // engine-controller log: speed and a short-term fuel trim
};

// The wide table (one header line, one row per sample) that the format step
// made of a log recorded in another shape. The import layer defines it
// (import/log_format.h); here it is only carried from recognition to the
// loaders, so that a log is converted once.
struct WideTable;
using ConvertedLog = std::shared_ptr<const WideTable>;

// 1-based field numbers of the quantities of a log row; 0 = none. 8-bit: a
// role taken by field 256 reads as not taken.
struct LogColumns {
  uint8_t ob = 0;        // engine speed
  uint8_t vpr_benz = 0;  // petrol injection time (an engine controller's injection time)
  uint8_t vpr_gas = 0;   // gas injection time
  uint8_t map = 0;       // manifold pressure
  uint8_t sft = 0;       // short-term fuel trim
  uint8_t lft = 0;       // long-term fuel trim
  uint8_t status = 0;    // fuel-system status: open or closed loop
  uint8_t temp_reducer = 0;  // gas-controller logs: reducer temperature, °C
  uint8_t temp_coolant = 0;  // gas-controller logs: engine coolant temperature, °C
  // The caption of the trim column names "%": the trims are percent whatever
  // their values look like (a long-term trim of +0,78 % is no ratio).
  bool sft_percent = false;
  bool lft_percent = false;
  // The caption of the injection-time column names microseconds: its values
  // are read in ms (divided by 1000).
  bool vpr_benz_us = false;
  // The status column is a closed-loop flag (1 correcting, 0 not) rather than
  // the OBD fuel-system code (1, 4, 8 open loop; 2, 16 closed loop).
  bool status_flag = false;

  bool operator==(const LogColumns&) const = default;
};

// Layout of a recognised file: what recognition found (and, for the
// engine-controller log, the separator and lines to skip its examination
// settled). The loaders are handed the layout they read by.
struct FileLayout {
  std::string cur_file;
  LogKind file_kind = LogKind::unknown;
  LogColumns cols;
  uint8_t head_line = 0;
  char splitter = 0;
  ConvertedLog converted{};  // the lines are those of this table; none: those of the file
};

// The column that says when a row was logged, and its unit.
struct TimeColumn {
  uint8_t col = 0;         // 1-based field number; 0 = the log has none
  double ms_per_unit = 0;  // 1 for milliseconds, 1000 for seconds
};

// Separator and lines to skip that the last successful examination of the
// engine-controller log settled. Kept apart from FileLayout, which every
// recognition of another file rewrites.
struct ExaminedLayout {
  char splitter = 0;
  uint8_t head_line = 0;
  ConvertedLog converted{};            // lines of this table made of the file; none: the file's
  uint8_t col_status = 0;              // fuel-system status column found by recognition; 0 = none
  bool status_flag = false;            // that column is a closed-loop flag (LogColumns::status_flag)
  // A gas-controller log examined for its trims: its gas injection time
  // column; only rows logged on gas (a time other than 0) are loaded.
  uint8_t col_gas = 0;
  // The time of each row, and (a gas-controller log) its temperatures: what
  // the trim lag and the petrol reference read.
  TimeColumn time{};
  uint8_t col_temp_reducer = 0;
  uint8_t col_temp_coolant = 0;
};

// Gas-controller rows logged below these temperatures are cold; with drop set
// they are left out.
struct ColdRule {
  bool drop = false;
  double reducer = 40;  // °C
  double coolant = 70;  // °C
};

}  // namespace veltaro
