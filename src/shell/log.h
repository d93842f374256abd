#pragma once
// The run log. Failures are reported by the shell (shell/report.h).
#include <string_view>

#include "core/message.h"

namespace veltaro {

struct State;

// The log begun anew: the version line only. Writes fields.logtext and log.
void log_restart(State& state);

// Appends one line to the log and lets the window process pending events.
// Writes fields.logtext and the window.
void log_add(State& state, const Message& text);

// Lets the window process its pending events. Touches nothing but the window.
void process_events(State& state);

}  // namespace veltaro
