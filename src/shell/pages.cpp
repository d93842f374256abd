/*
 * Records the page in the fields, then has the window show it.
 */
#include "shell/pages.h"

#include "shell/state.h"

namespace veltaro {

void show_page(State& state, Page page) {
  state.fields.active_page = page;
  state.window->show_page(page);
}

}  // namespace veltaro
