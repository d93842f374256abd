#include "calc/method_cells.h"

#include <string>

#include "core/log.h"
#include "core/state.h"
#include "core/text.h"

namespace veltaro {

void put_cell(MapTable& table, int col, int row, std::string_view text) { table.set_cell(col, row, text); }

void log_window_lines(State& state) {
  const Axis& a = state.axis;
  log_add(state, "Дельта впрыска: +" + format_fixed(state, a.vpr_delta_plus, 3) + " -" +
                     format_fixed(state, a.vpr_delta_minus, 3));
  log_add(state, "Дельта оборотов: +" + std::to_string(a.ob_delta_plus) + " -" + std::to_string(a.ob_delta_minus));
}

}  // namespace veltaro
