#include "import/log_format.h"

namespace veltaro {

FormatOutcome convert_stag_osc(std::string_view) { return {}; }

}  // namespace veltaro
