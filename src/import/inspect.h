#pragma once
// Examination of an engine-controller log: separator, first data line, column
// captions for the four column pick lists, recognised columns preselected.
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/log_layout.h"
#include "core/log_sink.h"
#include "import/charset.h"
#include "import/recognise.h"

namespace veltaro {

// What the examination of a log settled.
struct Examination {
  // The caption of each field (the words of every header line before the
  // data, each followed by a blank), field 1 first.
  std::vector<std::string> captions;
  // The recognised layout, with the separator and the lines to skip the
  // examination settled.
  FileLayout layout;
  ExaminedLayout examined;
  // An engine-controller log, or a gas-controller log with the engine
  // controller's trims: picks holds the recognised ob, vpr_benz, sft and lft.
  bool recognised = false;
  LogColumns picks;
  CharsetHint hint = CharsetHint::none;  // the other charset the header bytes look like
};

// Examines the log at `path`, its header lines read in `charset`, split by the
// separator of cs_splitter item `splitter_choice` (0: the commonest of ";",
// TAB and ","). Logs the lines of a converted or refused format to `log`.
// Fails, naming `path`, when it cannot be read, no header is found or no
// caption line is.
Outcome<Examination> examine_log(std::string_view path, Charset charset, int splitter_choice, LogSink& log);

}  // namespace veltaro
