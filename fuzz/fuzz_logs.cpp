// Any bytes as a trip log: recognition, examination and every loader must
// finish without a crash or a hang, whatever the file holds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "calc/axis.h"
#include "calc/methods.h"
#include "core/state.h"
#include "import/ecu_loader.h"
#include "import/gas_loader.h"
#include "import/inspect.h"
#include "import/pair_files.h"

namespace {

std::string temp_path() {
  static const std::string path = "/tmp/veltaro-fuzz-log-" + std::to_string(getpid()) + ".csv";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  const std::string path = temp_path();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  for (int charset = 0; charset < 2; ++charset) {
    auto state = std::make_unique<State>();
    State& s = *state;
    s.fields.cs_charset.index = charset;
    s_vpryskChange(s);
    setup_axes(s, true);

    s.fields.files_list.items = {path, path};
    load_gas_files(s);

    inspect_file(s, path);
    s.fields.cs_giri.index = 0;
    s.fields.cs_benz.index = 1;
    s.fields.cs_sft.index = 2;
    s.calc_error = 0;
    calc_ecu(s);

    s.fields.file_gas = path;
    s.fields.file_cont = path;
    s.calc_error = 0;
    run_two(s);
  }
  std::remove(path.c_str());
  return 0;
}
