#pragma once
// Where the records fell, as a plain scan: every record tested against every
// window and every cell. tally_record_fates must give the very same figures.
#include "core/working_fields.h"

namespace veltaro {

struct State;

void tally_record_fates_reference(State& state, Method method);

}  // namespace veltaro
