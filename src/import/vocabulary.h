#pragma once
// The names that give a header field its role. The column vocabulary comes
// first and decides what it decides; a second table of names seen in the logs
// of scanners and gas-controller programs fills only the roles still empty
// and never takes a field the vocabulary gave a role.
#include <string>
#include <string_view>
#include <vector>

#include "core/log_layout.h"
#include "core/text.h"
#include "import/charset.h"

namespace veltaro {

// Which vocabulary a header line is classified with.
enum class Vocabulary : bool {
  column,     // the column vocabulary alone (with its mends for fuel trims)
  with_second // then the second table for the roles still empty
};

// The roles of the fields of one header line. `fields` are raw (as read);
// with `charset` they are converted before they are looked at.
LogColumns classify_header(const LineFields& fields, Charset charset, Vocabulary vocabulary);

// The second table alone, for roles still empty in `cols`: fills them from
// fields that hold no role yet. `kind` says which roles are looked for: those
// of a gas-controller log (speed, both times, pressure) or of a scanner log
// (speed, injection time, trims, fuel-system status); unknown looks for all.
void fill_from_second_table(const LineFields& fields, Charset charset, LogKind kind, LogColumns& cols);

// The short- and long-term trim columns of a gas-controller header `cols`
// holds the roles of: those the vocabulary found, else the second table's
// (FAST and SLOW included). Only sft, lft and their "%" marks are set.
LogColumns gas_log_trims(const LineFields& fields, Charset charset, const LogColumns& cols);

// The column of a header line that says when each row was logged: TEMPO
// (milliseconds), Time, Время, SECONDS, TimeStamp, Czas, Час (seconds), a
// unit in brackets after the name deciding over the name's own. The first
// such field; col 0 when there is none.
TimeColumn time_column(const LineFields& fields, Charset charset);

// The reducer and coolant temperature columns of a header line whose roles
// `cols` holds, found by the gas-controller names of temperatures in fields
// without a role; only temp_reducer and temp_coolant are set.
LogColumns temperature_columns(const LineFields& fields, Charset charset, const LogColumns& cols);

// Whether the captions of the chosen trim columns name "%".
void mark_percent_captions(const LineFields& fields, Charset charset, LogColumns& cols);

// The roles a log's captions (UTF-8, as the column lists show them) get by
// the column vocabulary and the second table, as one header line of them.
LogColumns roles_of_captions(const std::vector<std::string>& captions);

// What a caption says of a fuel trim, by the marks the vocabulary reads it by:
// a learned or long-term trim, or something that is no fuel trim at all
// (an oxygen sensor, a mixture ratio, ignition timing).
struct TrimMarks {
  bool long_term = false;
  bool not_trim = false;
};
TrimMarks trim_marks_of(std::string_view caption);

// Whether a caption names microseconds as its unit: "Inj. time (µs)",
// "Einspritzzeit [us]", "IPW_us", "Время впрыска, мкс".
bool caption_in_microseconds(std::string_view caption);

// The kind the roles of a line decide: both injection times and the speed make
// a gas-controller log, the speed and a short-term trim an engine-controller log.
LogKind kind_of(const LogColumns& cols);

}  // namespace veltaro
