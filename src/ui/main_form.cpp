/*
 * Defines form handlers with empty bodies, so calling them leaves the State untouched.
 */
#include "ui/main_form.h"
#include "core/state.h"
namespace veltaro {
void FormShow(State&) {}
void FormHide(State&) {}
void alg_selectChange(State&) {}
void clear_buttonClick(State&) {}
}  // namespace veltaro
