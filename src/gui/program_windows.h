#pragma once
// The program's three windows, created in this order: the main window, the
// about box, the fill dialog. Only the main window is shown at start.
#include "gui/about_form.h"
#include "gui/fill_form.h"
#include "gui/main_window.h"

namespace veltaro {
struct State;
}

struct ProgramWindows {
  explicit ProgramWindows(veltaro::State& state);

  MainWindow main_form;
  AboutForm about_form;
  FillForm zvv_form;
};
