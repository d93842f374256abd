/*
 * Fills a new State's fields using its default decimal separator, and formats numbers with its
 * current one.
 */
#include "shell/state.h"
#include "core/text.h"

namespace veltaro {

State::State() { set_initial_fields(fields, decimal_separator); }

std::string format_fixed(const State& state, double value, int decimals) {
  return format_fixed(value, decimals, state.decimal_separator);
}

}  // namespace veltaro
