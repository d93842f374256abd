#pragma once
// The injection-time fill dialog without its window: its three edits and the
// fill of l_vprysk behind "Заполнить" (Button1Click).
#include <string>

namespace veltaro {

struct State;

// The dialog's edits; they keep what was last typed or written into them.
struct FillDialogFields {
  std::string edit1 = "2";    // minimum
  std::string edit2 = "14";   // maximum
  std::string edit3 = "0,5";  // step
};

enum class FillResult {
  refused,    // bad input: error box shown, edits and list unchanged, the dialog stays
  filled,     // the whole series was written; the dialog hides
  cut_short,  // filled, but the series stopped at its bound (see below); the dialog hides
};

// The most lines that read as points: the axis set-up takes no more.
inline constexpr int FILL_MAX_POINT_LINES = 255;
// The most lines in all, so that a tiny step below 0,05 (whose lines read "0,0")
// cannot fill memory.
inline constexpr int FILL_MAX_LINES = 65536;

// Reads minimum, maximum and step; refuses (error box "Ошибка исходных
// данных!" through the window) unless 0 < minimum < maximum and step > 0;
// clamps step to 10, minimum to 20, maximum to 100; writes them back with one
// decimal; then fills l_vprysk with minimum, minimum+step, ... up to the
// maximum, the running value kept in single precision. The series stops
// early when adding the step no longer changes the value (it would never
// end), after FILL_MAX_POINT_LINES lines that read as points (the axis would
// ignore the rest), or after FILL_MAX_LINES lines in all (only a minimum below
// 0,05 with a step below 0,05 / 65536 gets there before the points).
FillResult Button1Click(State& state, FillDialogFields& dialog);

}  // namespace veltaro
