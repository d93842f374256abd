#include "import/log_format.h"

namespace veltaro {

FormatOutcome convert_me7_logger(std::string_view) { return {}; }

}  // namespace veltaro
