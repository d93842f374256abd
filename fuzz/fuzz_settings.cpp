// Any bytes as a settings file: the loader applies what it can and never
// crashes, hangs or allocates beyond the file's size.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/state.h"
#include "ui/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  static const std::string path = "/tmp/veltaro-fuzz-settings-" + std::to_string(getpid()) + ".bcfg";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  auto state = std::make_unique<State>();
  load_settings(*state, path);
  std::remove(path.c_str());
  return 0;
}
