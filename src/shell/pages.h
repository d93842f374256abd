#pragma once
// Bringing a page of the main window to the front.
#include "core/window_port.h"

namespace veltaro {

struct State;

// Makes the page the active one and asks the window to show it: writes
// fields.active_page and the window.
void show_page(State& state, Page page);

}  // namespace veltaro
