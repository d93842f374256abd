#include "shell/log.h"

#include <string>

#include "shell/state.h"

namespace veltaro {

void process_events(State& state) { state.window->process_events(); }

void log_add(State& state, std::string_view text) {
  state.fields.logtext.emplace_back(text);
  state.window->log_line_added(state.fields.logtext.back());
  process_events(state);
}

}  // namespace veltaro
