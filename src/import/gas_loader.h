#pragma once
// Loading of gas-controller logs into petrol-driving and gas-driving records.
#include <cstdint>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/log_layout.h"
#include "import/charset.h"
#include "import/load_target.h"

namespace veltaro {

// What the rows that load_file read held, beyond the records.
struct LoadedRows {
  bool sft_number = false;  // an engine-controller row held a number in its short-term trim field
  bool lft_number = false;  // ... in its long-term trim field
  int32_t no_number = 0;    // engine-controller rows loaded without a value (a chosen field held no number)
};

// Reads the data rows of layout.cur_file by `layout` and appends records to
// to.store (all as gas-driving ones with `all_as_gas`); gas-controller rows
// are judged cold by `rule`. Writes to.store, to.evidence (rows left out,
// cold start) and its loading lines to to.log.
LoadedRows load_file(const FileLayout& layout, bool all_as_gas, const ColdRule& rule, const LoadTarget& to);

// A listed file that gave no record because it is no gas-controller log, and
// the lines the log received about it (why it was not read).
struct RefusedLog {
  std::string path;
  std::vector<Message> lines;
};

// Empties to.store and loads every file of `paths` (recognised in `charset`),
// then logs the two counts, and the line of no_warm_petrol_line when the cold
// rule left out every petrol record (to.evidence.cold.none_left says how
// many). Writes what load_file writes. Returns the files that were no
// gas-controller log.
std::vector<RefusedLog> load_gas_logs(const std::vector<std::string>& paths, Charset charset, const ColdRule& rule,
                                      const LoadTarget& to);

// What stops the average methods on these records, in the order the boxes
// come: too few records alone, else no pressures for petrol, then for gas.
// The file named is the only one of `paths`, when there is one. Too few
// records carries, under its message, what was logged about the `refused`
// files and why the cold rule left few or no petrol records.
std::vector<Failure> gas_record_failures(const RecordStore& store, const Evidence& evidence,
                                         const std::vector<std::string>& paths,
                                         const std::vector<RefusedLog>& refused = {});

// Brings pressures logged in thousandths to the scale of the others and logs
// how many it changed.
void normalise_pressures(RecordStore& store, LogSink& log);

}  // namespace veltaro
