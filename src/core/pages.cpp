/*
 * Stores the page in the fields, then has the window show it.
 */
#include "core/pages.h"

#include "core/state.h"

namespace veltaro {

void show_page(State& state, Page page) {
  state.fields.active_page = page;
  state.window->show_page(page);
}

}  // namespace veltaro
