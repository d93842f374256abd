/*
 * Stores each log line in the state, then tells the window, then lets pending events run; errors
 * open a box first.
 */
#include "core/log.h"

#include <string>

#include "core/state.h"

namespace veltaro {

namespace {
void append_line(State& state, std::string line) {
  state.fields.logtext.push_back(std::move(line));
  state.window->log_line_added(state.fields.logtext.back());
}
}  // namespace

void process_events(State& state) { state.window->process_events(); }

void log_add(State& state, std::string_view text) {
  append_line(state, std::string(text));
  process_events(state);
}

void log_error(State& state, std::string_view message) { log_error(state, message, {}); }

void log_error(State& state, std::string_view message, std::vector<std::string> detail) {
  // Replaced before the box opens; an empty list clears the previous error's lines.
  state.error_detail = std::move(detail);
  state.window->error_box(message);
  std::string line = "Ошибка: ";
  line += message;
  append_line(state, std::move(line));
  process_events(state);
  // Set last: the events handled above run before it.
  state.calc_error = 1;
}

}  // namespace veltaro
