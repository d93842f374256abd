#include "import/gas_loader.h"
#include "core/state.h"
namespace veltaro {
void load_file(State&) {}
void load_gas_files(State& state) { state.store.reset_counts(); }
}  // namespace veltaro
