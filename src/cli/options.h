#pragma once
// Command-line options of veltaro-cli.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/apply_cli.h"
#include "core/log_layout.h"
#include "core/message.h"
#include "l10n/lang.h"

namespace veltaro::cli {

struct Options {
  bool help = false;
  bool version = false;
  bool list_columns = false;  // print the examined log's column captions instead of a run
  std::optional<char> decimal_separator;
  std::optional<std::string> settings;
  std::optional<int> method;
  std::optional<int> preset;
  std::optional<std::string> points;
  std::vector<std::pair<std::string, std::string>> sets;  // in the order given
  std::optional<int> charset;   // item of cs_charset
  std::optional<int> splitter;  // item of cs_splitter
  // --columns S,I,T[,L] as field numbers (ob, vpr_benz, sft, lft; lft 0:
  // switched off); columns_in_range is false when a number is below 0 or
  // above 255, which no column list holds.
  std::optional<LogColumns> columns;
  bool columns_in_range = true;
  std::optional<std::string> export_path;
  bool tables = false;
  bool counts = false;  // count tables and where the records fell, after the tables
  bool drop_cold = false;  // leave out gas-controller records logged on a cold engine
  std::optional<std::pair<int, int>> cold_limits;  // reducer, coolant, °C
  // Method 2: the gas trims taken against the engine's trims on petrol (the
  // petrol rows of the gas-controller log and the --petrol-log files, which
  // switch it on too), and each record paired with the trims logged
  // --trim-lag ms later.
  bool petrol_reference = false;
  std::vector<std::string> petrol_logs;
  std::optional<int> trim_lag_ms;
  std::vector<std::string> files;
  Lang lang = Lang::ru;  // --lang: the language of the usage, standard error and the log
  ApplyRequest apply;  // --apply-*: the change map applied to the controller's map
  std::optional<std::string> apply_curve;  // --apply-curve: to a multiplier curve instead, same --apply-* options
};

// Parses argv. On a usage error returns false with a one-line message.
bool parse_options(int argc, char** argv, Options& out, Message& error);

// The language that --lang asks for, found before the options are parsed so
// that their usage errors are in it too; Russian when none is given or the
// code is unknown (which parse_options reports).
Lang requested_lang(int argc, char** argv);

// The usage as a message (its Russian text is the key's own); worded in
// `lang` through the catalogue.
Message usage_message();
std::string usage_text(Lang lang);

}  // namespace veltaro::cli
