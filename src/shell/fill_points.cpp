#include "shell/fill_points.h"

#include <string>
#include <vector>

#include "shell/state.h"
#include "core/text.h"

namespace veltaro {

FillResult Button1Click(State& state, FillDialogFields& dialog) {
  float min = static_cast<float>(text_to_float(dialog.edit1));
  float max = static_cast<float>(text_to_float(dialog.edit2));
  float step = static_cast<float>(text_to_float(dialog.edit3));
  // Written so that a NaN (a wrapped digit run) is refused as well.
  if (!(min < max) || !(min > 0) || !(step > 0)) {
    state.window->error_box(VT_TR("LogLine", "Ошибка исходных данных!"));
    return FillResult::refused;
  }
  if (step > 10) step = 10;
  if (min > 20) min = 20;
  if (max > 100) max = 100;
  dialog.edit1 = format_fixed(state, min, 1);
  dialog.edit2 = format_fixed(state, max, 1);
  dialog.edit3 = format_fixed(state, step, 1);

  std::vector<std::string>& lines = state.fields.l_vprysk.lines;
  lines.clear();
  float value = min;
  while (value <= max) {
    if (lines.size() == FILL_MAX_LINES) return FillResult::cut_short;
    lines.push_back(format_fixed(state, value, 1));
    const float next = value + step;  // running value: drifts with an inexact step
    if (next == value) return FillResult::cut_short;
    value = next;
  }
  return FillResult::filled;
}

}  // namespace veltaro
