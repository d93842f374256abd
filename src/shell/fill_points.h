#pragma once
// The injection-time fill dialog without its window: its three edits and the
// fill of l_vprysk behind "Заполнить" (the form's Button1Click).
#include <string>

namespace veltaro {

struct State;

// The dialog's edits (Edit1, Edit2, Edit3); they keep what was last typed or
// written into them.
struct FillDialogFields {
  std::string minimum = "2";
  std::string maximum = "14";
  std::string step = "0,5";
};

enum class FillResult {
  refused,    // bad input: error box shown, edits and list unchanged, the dialog stays
  filled,     // the whole series was written; the dialog hides
  cut_short,  // filled, but the series stopped at its bound (see below); the dialog hides
};

// The most lines in all, so that a step of a few millionths (whose series would
// run to millions of lines) cannot fill memory; any series a user can mean is
// far shorter (the axis set-up reads 255 points at most).
inline constexpr int FILL_MAX_LINES = 65536;

// Reads minimum, maximum and step; refuses (error box "Ошибка исходных
// данных!" through the window) unless 0 < minimum < maximum and step > 0;
// clamps step to 10, minimum to 20, maximum to 100; writes them back with one
// decimal; then fills l_vprysk with minimum, minimum+step, ... up to the
// maximum, the running value kept in single precision. The series stops
// early only when adding the step no longer changes the value (it would never
// end) or after FILL_MAX_LINES lines. Reads state.decimal_separator; writes
// l_vprysk, or on refusal only the window.
FillResult fill_points(State& state, FillDialogFields& dialog);

}  // namespace veltaro
