#include "calc/sync.h"
#include "core/state.h"
namespace veltaro {
void sync_search(State&) {}
}  // namespace veltaro
