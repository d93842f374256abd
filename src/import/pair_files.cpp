#include "import/pair_files.h"
#include "core/state.h"
namespace veltaro {
void pick_pair_file(State&, std::string_view) {}
void load_pair_files(State&) {}
}  // namespace veltaro
