#include "core/state.h"

namespace veltaro {

State::State() { set_initial_fields(fields); }

}  // namespace veltaro
