#include "import/log_format.h"

namespace veltaro {

FormatOutcome convert_obd_long(std::string_view) { return {}; }

}  // namespace veltaro
