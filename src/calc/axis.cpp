/*
 * Definitions with empty bodies: a call leaves the state unchanged.
 */
#include "calc/axis.h"
#include "core/state.h"
namespace veltaro {
void setup_axes(State&, bool) {}
void s_vpryskChange(State&) {}
}  // namespace veltaro
