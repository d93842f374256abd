#pragma once
// Whether the window can be shown at all. On Linux and the other X11/Wayland
// systems, Qt aborts (SIGABRT) when it finds no display; the program checks
// first and says so in one line instead. Windows and macOS always have one.
#include <QByteArray>
#include <functional>

// env: the value of an environment variable, empty when unset.
// args: the command line (Qt's own "-platform NAME" counts as a choice).
bool display_available(const std::function<QByteArray(const char*)>& env, int argc, char** argv);

// The line written to stderr when there is no display.
const char* no_display_message();
