#include "gui/display_check.h"

#include <cstring>

bool display_available(const std::function<QByteArray(const char*)>& env, int argc, char** argv) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  (void)env;
  (void)argc;
  (void)argv;
  return true;
#else
  // A platform chosen by hand (offscreen, xcb under xvfb-run, vnc, ...) is
  // left to Qt: only the default case is known to need a display.
  if (!env("QT_QPA_PLATFORM").isEmpty()) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  return !env("DISPLAY").isEmpty() || !env("WAYLAND_DISPLAY").isEmpty();
#endif
}

const char* no_display_message() {
  return "veltaro: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY); "
         "для расчёта без окна служит veltaro-cli.\n";
}
