#include "calc/methods.h"
#include "core/state.h"
namespace veltaro {
void calc_avg_map(State&) {}
}  // namespace veltaro
