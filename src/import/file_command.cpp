#include "import/file_command.h"

#include "core/state.h"
#include "import/inspect.h"
#include "import/log_file.h"
#include "import/pair_files.h"

namespace veltaro {

void take_chosen_files(State& state, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  switch (state.fields.alg_select.index) {
    case method_two:
      for (const std::string& path : paths) pick_pair_file(state, path);
      break;
    case method_ecu:
      inspect_file(state, paths.front());
      break;
    default:
      // The kind of each file is found only when the list is loaded.
      for (const std::string& path : paths)
        if (file_exists(path)) state.fields.files_list.items.push_back(path);
      break;
  }
}

}  // namespace veltaro
