// Any bytes as a KME Diego .ddf (or as whatever the content says it is):
// see settings_file_checks.h for what must hold.
//
// Input: the file as it stands.
#include <cstdint>

#include "settings_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  veltaro::fuzz::check_settings_file(veltaro::fuzz::as_text(data, size));
  return 0;
}
