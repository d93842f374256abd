#include "calc/methods.h"
#include "core/state.h"
namespace veltaro {
void run_two(State&) {}
void calc_two(State&) {}
}  // namespace veltaro
