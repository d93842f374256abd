// The desktop program: the window is a thin layer over the core.
#include <QApplication>

#include "core/state.h"
#include "gui/program_windows.h"
#include "shell/locale_separator.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  veltaro::State state;
  state.decimal_separator = veltaro::locale_decimal_separator();
  ProgramWindows windows(state);
  windows.main_form.show();
  return app.exec();
}
