#include "import/file_command.h"
#include "core/state.h"
namespace veltaro {
void take_chosen_files(State&, const std::vector<std::string>&) {}
}  // namespace veltaro
