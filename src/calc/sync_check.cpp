#include "calc/sync.h"
#include "core/state.h"
namespace veltaro {
void sync_check(State&) {}
}  // namespace veltaro
