/*
 * Runs after the member initialisers, so decimal_separator already holds ','.
 */
#include "core/state.h"

namespace veltaro {

State::State() { set_initial_fields(fields, decimal_separator); }

}  // namespace veltaro
