#pragma once
// The run log and error reporting.
#include <string_view>

namespace veltaro {

struct State;

// Appends one line to the log and lets the window process pending events.
void log_add(State& state, std::string_view text);

// Error box, a "Ошибка: " log line, pending events, then calc_error := 1.
void log_error(State& state, std::string_view message);

// Lets the window process its pending events.
void process_events(State& state);

}  // namespace veltaro
