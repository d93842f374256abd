#pragma once
// Engine-controller logs recorded on petrol, read for the engine's own trims:
// the reference the trims on gas are taken against.
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/log_layout.h"
#include "core/trim_options.h"
#include "import/charset.h"
#include "import/load_target.h"

namespace veltaro {

// Appends the warm records of every log of options.petrol_logs (recognised
// in `charset`) to the petrol records: an engine-controller log's rows in
// closed loop, or a gas-controller log's rows on petrol when it carries the
// trims. Rows of a cold engine (by `cold`, whatever its drop says) are left
// out and counted in to.evidence.petrol.cold; a lag pairs trims as for the
// gas log. A log of neither kind is named in the log and left aside; a lag
// on a log without a time column fails, naming it.
Checked load_petrol_logs(const TrimOptions& options, Charset charset, const ColdRule& cold, const LoadTarget& to);

}  // namespace veltaro
