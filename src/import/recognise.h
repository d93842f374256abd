#pragma once
// Header recognition: finds the header line, the separator and the column of
// each quantity of a trip log, and decides which kind of log it is. The column
// vocabulary is tried on the file as it is first; only a file it does not
// recognise goes through the format step (a log recorded in another shape)
// and the second table of names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_layout.h"
#include "import/charset.h"
#include "import/log_format.h"

namespace veltaro {

// The charset that the user did not choose and that the file's bytes look
// like, for a hint when a file is refused.
enum class CharsetHint : uint8_t { none, utf8, cp1251 };

struct Recognition {
  FileLayout layout;  // cur_file set even when nothing was recognised
  // The conversion of a file that has a format's signature: converted (its
  // table, whose format and notes the run log names, is layout.converted), or
  // why it was refused.
  FormatOutcome conversion;
  // Roles found on the header line that came closest, when nothing was
  // recognised: what a refusal can name as missing.
  LogColumns nearest;
  // A gas-controller log that carries the engine controller's trims too: their
  // columns (sft, lft), for the methods that read trims.
  LogColumns gas_trims;
  // When each row was logged, and the temperatures of the engine (an
  // engine-controller log) or of the reducer and engine (a gas-controller log).
  TimeColumn time{};
  LogColumns temperatures{};
  CharsetHint hint = CharsetHint::none;
  bool read = false;   // the file's first lines were read
  bool empty = false;  // the file exists and holds no byte: nothing to name as missing
};

// Examines the file at `path`; lines are Windows-1251 when `charset` (a
// converted log is UTF-8 whatever the choice). Reads only the file.
Recognition recognise_log(std::string_view path, Charset charset);

// The same on the first lines of a text already in memory.
Recognition recognise_text(std::string_view text, Charset charset);

// The line a refusal adds under its message: the roles not found, for a log
// of `wanted` kind (empty when every role was there).
Message missing_roles_line(const LogColumns& nearest, LogKind wanted);

// The line that suggests the other charset (empty for none).
Message charset_hint_line(CharsetHint hint);

// The lines a refusal of a file that exists adds under its message: why its
// format could not be read, or the roles not found, then the charset hint.
std::vector<Message> refusal_lines(const Recognition& r, LogKind wanted);

}  // namespace veltaro
