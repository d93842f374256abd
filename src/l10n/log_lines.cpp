#include "l10n/log_lines.h"

namespace veltaro {

std::string translate_line(std::string_view line, Lang /*lang*/) { return std::string(line); }

}  // namespace veltaro
