#include "import/recognise.h"
#include "core/state.h"
namespace veltaro {
uint8_t recognise_file(State& state, std::string_view path) {
  state.layout = FileLayout{};
  state.layout.cur_file = std::string(path);
  return 0;
}
}  // namespace veltaro
