#pragma once
// The handlers of the main window, in one place. The window is a thin layer:
// its event handlers call these and show the working fields; veltaro-cli and
// the tests call the same routines with a headless window.
//
//   start-up and close       FormShow, FormHide                 (shell/main_form.h)
//   method list              alg_selectChange                   (shell/main_form.h)
//   "Очистить"               clear_buttonClick                  (shell/main_form.h)
//   "Открыть" / dropped files take_chosen_files                 (shell/file_command.h)
//   charset, separator lists cs_charsetChange, cs_splitterChange (shell/file_command.h)
//   injection-time preset    s_vpryskChange                     (shell/axis_setup.h)
//   "СТАРТ"                  go_buttonClick                     (shell/run.h)
//   fill dialog's button     fill_points                        (shell/fill_points.h)
//   output menu              write_text_export, print_map       (shell/output_commands.h)
//   change-map colours       cell_colour, corner hit test       (output/cell_colour.h)
//
// The window reaches a few more lower headers directly (the coverage figures,
// the cell evidence, the printer port, the controller's map): the build lets
// it include only those listed, with the reason, in src/CMakeLists.txt.
#include "output/cell_colour.h"
#include "shell/axis_setup.h"
#include "shell/file_command.h"
#include "shell/fill_points.h"
#include "shell/main_form.h"
#include "shell/output_commands.h"
#include "shell/run.h"
#include "shell/settings_file.h"
