#pragma once
// The run log and error reporting.
#include <string>
#include <string_view>
#include <vector>

namespace veltaro {

struct State;

// Appends one line to the log and lets the window process pending events.
// Writes fields.logtext and the window.
void log_add(State& state, std::string_view text);

// Error box, a "Ошибка: " log line, pending events, then calc_error := 1.
// Writes the window, fields.logtext and state.calc_error.
void log_error(State& state, std::string_view message);
// The same with lines the box shows under the message (the log line stays the
// message alone). Writes state.error_detail too.
void log_error(State& state, std::string_view message, std::vector<std::string> detail);

// Lets the window process its pending events. Touches nothing but the window.
void process_events(State& state);

}  // namespace veltaro
