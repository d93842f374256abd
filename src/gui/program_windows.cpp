/*
 * Builds the windows, then gives the main form pointers to the others.
 */
#include "gui/program_windows.h"

ProgramWindows::ProgramWindows(veltaro::State& state)
    : main_form(state), about_form(&main_form), zvv_form(state, &main_form) {
  main_form.attach_forms(&about_form, &zvv_form);
}
