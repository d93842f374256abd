#pragma once
// The run log and error reporting.
#include <string_view>

namespace veltaro {

struct State;

// Appends one line to the log and lets the window process pending events.
// Writes fields.logtext and the window.
void log_add(State& state, std::string_view text);

// Error box, a "Ошибка: " log line, pending events, then calc_error := 1.
// Writes the window, fields.logtext and state.calc_error.
void log_error(State& state, std::string_view message);

// Lets the window process its pending events. Touches nothing but the window.
void process_events(State& state);

}  // namespace veltaro
