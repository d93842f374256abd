// The desktop program: the window is a thin layer over the core.
//   veltaro [FILE...]   files named on the command line are taken as if
//                       chosen with "Открыть" (the desktop entry passes them).
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#include "shell/state.h"
#include "gui/display_check.h"
#include "gui/focus_frame.h"
#include "gui/program_windows.h"
#include "gui/settings_location.h"
#include "gui/ui_language.h"
#include "shell/locale_separator.h"

int main(int argc, char** argv) {
  if (!display_available([](const char* name) { return qgetenv(name); }, argc, argv)) {
    std::fputs(no_display_message(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.veltaro.Veltaro"));
  // The language of the last start, else the system's; Qt's own texts with it.
  use_language(remembered_language(window_settings_path()));
  install_focus_frames();
  veltaro::State state;
  state.decimal_separator = veltaro::locale_decimal_separator();
  ProgramWindows windows(state);
  windows.main_form.show();
  // Qt has taken its own options out of the arguments; the rest are files.
  // They are handed over once the window has started (the settings file
  // applied, the method known).
  const QStringList files = QCoreApplication::arguments().mid(1);
  if (!files.isEmpty())
    QTimer::singleShot(0, &windows.main_form, [&windows, files] { windows.main_form.hand_over_files(files); });
  return app.exec();
}
