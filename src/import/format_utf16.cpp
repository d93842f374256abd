#include "import/log_format.h"

namespace veltaro {

FormatOutcome convert_utf16(std::string_view) { return {}; }

}  // namespace veltaro
