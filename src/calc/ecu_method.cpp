#include "calc/methods.h"
#include "core/state.h"
namespace veltaro {
void calc_ecu(State&) {}
}  // namespace veltaro
