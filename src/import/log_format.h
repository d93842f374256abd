#pragma once
// The format step: logs that tools record in shapes other than one delimited
// header line over one row per sample (an OBD app's one reading per row, the
// ME7 logger's and VCDS's three-line headers, UTF-16 text, AC STAG's binary
// oscilloscope recordings) are turned into that wide table before
// recognition looks at them. A format is taken only when the file's own shape
// says so (a signature, a header line of its own), never guessed from numbers.
// The original file is never written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_layout.h"
#include "core/message.h"
#include "import/charset.h"

namespace veltaro {

// The shape a log came in; every shape but `wide` is turned into a wide table
// before it is read. kLogFormats (log_format.cpp) lists each with its name and
// converter.
enum class LogFormat : uint8_t {
  wide = 0,    // already a delimited wide table: read as it is
  obd_long,    // "SECONDS";"PID";"VALUE";"UNITS": one reading per row, pivoted
  me7_logger,  // ME7 logger CSV: preamble, names / units / aliases lines
  vcds,        // VCDS measuring blocks, the classic or the newer shape
  utf16,       // UTF-16 text with a byte-order mark, decoded
  stag_osc,    // AC STAG oscilloscope recording (binary)
};

// A log made into delimited UTF-8 text. For every format but utf16 the text is
// one header line of captions and one TAB-separated row per sample, '.' as
// the decimal mark, LF line ends; utf16 gives the decoded text with its own
// separators and lines.
struct WideTable {
  LogFormat format = LogFormat::wide;
  std::string text;
  // Lines for the run log after the format line (a recording's start, end and
  // sample count), in order.
  std::vector<Message> notes;
  // Samples the conversion left out because the controller was switching
  // between petrol and gas; none for a format whose records do not tell
  // (stag_osc tells). The loader counts them among the gas rows left out.
  std::optional<int32_t> switching;
};

// Why a file that carries a format's signature could not be converted.
enum class FormatFault : uint8_t {
  none = 0,
  truncated,         // the file ends inside its header or a record
  no_header,         // the header lines the format needs are missing or malformed
  no_engine_speed,   // nothing to make rows from (a pivot without an engine-speed parameter)
  bad_structure,     // a table, length or count that does not fit (binary formats)
  bad_encoding,      // text that is not valid in the encoding its mark says
};

struct FormatOutcome {
  enum class Kind : uint8_t {
    not_this_format,  // the file's shape is not this format (or any, for convert_log)
    converted,        // table holds the wide table
    refused,          // the signature fits but the rest does not: fault and reason say why
  };
  Kind kind = Kind::not_this_format;
  LogFormat format = LogFormat::wide;  // the format that converted or refused
  WideTable table;
  FormatFault fault = FormatFault::none;
  Message reason;  // one line naming what did not fit (refused only)
};

// Each unit (format_<name>.cpp) looks at the whole bytes of a file.
FormatOutcome convert_obd_long(std::string_view bytes);
FormatOutcome convert_me7_logger(std::string_view bytes);
// A VCDS log's bytes that are not UTF-8 are Windows-1250 when that is the
// charset chosen, Windows-1252 otherwise (VCDS writes in the Windows code page).
FormatOutcome convert_vcds(std::string_view bytes, Charset charset);
FormatOutcome convert_vcds(std::string_view bytes);  // Windows-1252
FormatOutcome convert_utf16(std::string_view bytes);
FormatOutcome convert_stag_osc(std::string_view bytes);

// One format: the name the run log gives it ("Формат журнала: <name>,
// преобразован") and its converter. `charset` is the one chosen for the logs;
// most formats ignore it.
struct LogFormatRow {
  LogFormat format;
  MessageKey name;
  FormatOutcome (*convert)(std::string_view bytes, Charset charset);
};

// Every format, in the order they are tried on a file: binary and byte-order
// signatures first, they are the surest. A new format is a converter in a
// file of its own and a row here.
std::span<const LogFormatRow> log_formats();

MessageKey log_format_name(LogFormat format);

}  // namespace veltaro
