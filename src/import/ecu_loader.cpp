#include "import/ecu_loader.h"
#include "core/state.h"
namespace veltaro {
void load_ecu_file(State& state) { state.store.reset_counts(); }
}  // namespace veltaro
