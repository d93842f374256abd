#include "import/log_format.h"

namespace veltaro {

FormatOutcome convert_vcds(std::string_view) { return {}; }

}  // namespace veltaro
