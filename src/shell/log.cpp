/*
 * Keeps the log in two parallel forms, Russian text in the fields and messages in state, which
 * must be restarted and extended together.
 */
#include "shell/log.h"

#include <string>

#include "shell/state.h"

namespace veltaro {

void log_restart(State& state) {
  state.fields.logtext = {VERSION_LINE};
  state.log = {version_message()};
}

void process_events(State& state) { state.window->process_events(); }

void log_add(State& state, const Message& text) {
  state.fields.logtext.push_back(russian(text));
  state.log.push_back(text);
  state.window->log_line_added(text);
  process_events(state);
}

}  // namespace veltaro
