#include "import/inspect.h"
#include "core/state.h"
namespace veltaro {
void inspect_file(State&, std::string_view) {}
void cs_charsetChange(State&) {}
void cs_splitterChange(State&) {}
}  // namespace veltaro
