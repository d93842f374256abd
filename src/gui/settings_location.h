#pragma once
// Where the window reads and writes its settings file.
#include <QString>
#include <string>

// The settings file of this start of the program: "veltaro.bcfg" in the
// current folder when the program may write there; otherwise the same name in
// the user's configuration folder (QStandardPaths::AppConfigLocation; on Windows
// %APPDATA%\Veltaro). An installed program is often started in a folder it may
// not write, and the file read at start must be the one written at close.
std::string settings_file_path();

// The same choice for a given state of the current folder. The configuration
// folder is created when it is chosen, so that saving at close can succeed;
// without one (no home folder) the current folder is all there is.
std::string settings_file_path(bool current_folder_writable, const QString& config_folder);

// The window's own preferences (the apply window's last map and options): an
// ini file beside the settings file, so that veltaro.bcfg keeps its format.
QString window_settings_path();
