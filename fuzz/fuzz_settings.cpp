// Any bytes as a settings file: the loader applies what it can and never
// crashes, hangs or allocates beyond the file's size. What it applied is then
// saved, loaded into a fresh state and saved again: the two saved files must
// be identical, byte for byte.
#include <cstdint>
#include <cstdio>
#include <string>

#include "shell/main_form.h"
#include "shell/state.h"
#include "fuzz_support.h"
#include "shell/settings_file.h"

namespace {

std::string saved_bytes(veltaro::State& s, const std::string& path) {
  const veltaro::Outcome<bool> saved = veltaro::save_settings(s, path);
  veltaro::fuzz::check(saved.ok() && saved.value(), "the settings could not be saved");
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, got);
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  const std::string path = fuzz::input_file("veltaro.bcfg", fuzz::as_text(data, size));
  const std::string saved = path + ".saved";

  std::string first;
  {
    fuzz::FreshState fresh;
    load_settings(*fresh, path);
    first = saved_bytes(*fresh, saved);
  }
  fuzz::FreshState again;
  load_settings(*again, saved);
  for (const std::string& line : again->fields.logtext)
    fuzz::check(line != "Ошибка загрузки файла настроек!", "a saved settings file does not load");
  fuzz::check(saved_bytes(*again, saved) == first, "save, load and save again gave another file");
  return 0;
}
