#pragma once
// Where a log's lines come from: the file as it is, or the wide table the
// format step made of it. Recognition decides which; the examination and the
// loaders read the lines through LogLines by the format it found.
#include <string>
#include <string_view>
#include <vector>

#include "core/log_layout.h"
#include "import/log_file.h"
#include "import/log_format.h"

namespace veltaro {

// Looks at the first lines of the file at `path` and, when their shape is one
// of the formats, converts the whole file. not_this_format for a missing or
// unreadable file and for a plain wide table. `charset` is the one chosen for
// the logs (it decides only how a VCDS log's names are read).
FormatOutcome convert_log_file(std::string_view path, Charset charset = Charset::cp1251);

// The lines of a log: a wide table is streamed from the file, a converted one
// read from the table recognition made of it (never converted again).
class LogLines {
 public:
  // `converted` as the layout carries it; false when a file to stream is
  // missing or unreadable.
  bool open(std::string_view path, ConvertedLog converted);
  bool next(std::string_view& line);
  // The table made of a converted log (its format and notes); null for a wide one.
  const WideTable* converted() const { return table_.get(); }

 private:
  LineStream stream_;
  ConvertedLog table_;
  TextLines reader_{std::string_view{}};
};

// The run-log lines that say a log was converted: "Формат журнала: <name>,
// преобразован", then the notes of the conversion.
std::vector<Message> format_lines(const WideTable& table);

}  // namespace veltaro
