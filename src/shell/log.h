#pragma once
// The run log. Failures are reported by the shell (shell/report.h).
#include <string_view>

namespace veltaro {

struct State;

// Appends one line to the log and lets the window process pending events.
// Writes fields.logtext and the window.
void log_add(State& state, std::string_view text);

// Lets the window process its pending events. Touches nothing but the window.
void process_events(State& state);

}  // namespace veltaro
