/*
 * Validates and clamps the dialog's three numbers, then steps through the range to fill l_vprysk.
 */
#include "shell/fill_points.h"

#include <string>
#include <vector>

#include "shell/state.h"
#include "core/text.h"

namespace veltaro {

FillResult fill_points(State& state, FillDialogFields& dialog) {
  float min = static_cast<float>(text_to_float(dialog.minimum));
  float max = static_cast<float>(text_to_float(dialog.maximum));
  float step = static_cast<float>(text_to_float(dialog.step));
  // Written so that a NaN (a wrapped digit run) is refused as well.
  if (!(min < max) || !(min > 0) || !(step > 0)) {
    state.window->error_box(VT_TR("LogLine", "Ошибка исходных данных!"));
    return FillResult::refused;
  }
  if (step > 10) step = 10;
  // The clamps keep minimum below maximum: 150 to 200 becomes 20 to 100.
  if (min > 20) min = 20;
  if (max > 100) max = 100;
  // Only the shown text is cut to one decimal; a step of 0.54 still advances by 0.54.
  dialog.minimum = format_fixed(state, min, 1);
  dialog.maximum = format_fixed(state, max, 1);
  dialog.step = format_fixed(state, step, 1);

  std::vector<std::string>& lines = state.fields.l_vprysk.lines;
  lines.clear();
  float value = min;
  while (value <= max) {
    if (lines.size() == FILL_MAX_LINES) return FillResult::cut_short;
    lines.push_back(format_fixed(state, value, 1));
    const float next = value + step;  // running value: drifts with an inexact step
    // Near 16 neighbouring floats lie about 0.0000019 apart, so adding 0.0000005 changes nothing
    // and the loop would never end.
    if (next == value) return FillResult::cut_short;
    value = next;
  }
  return FillResult::filled;
}

}  // namespace veltaro
