// Any text as the body of an AEB .ml8: see settings_file_checks.h for what
// must hold. Encoding the input first lets the fuzzer work on the text the
// reader parses rather than on bytes that no keystream decodes.
//
// Input: one byte for the keystream (0: the input is the whole file, as it
// stands; 1: the multipoint program's; 2 and above: the CNG program's), then
// the decoded body.
#include <cstdint>
#include <string>

#include "output/ml8_cipher.h"
#include "settings_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  if (size == 0) return 0;
  const std::string_view body = fuzz::as_text(data + 1, size - 1);
  if (data[0] == 0) {
    fuzz::check_settings_file(body);
    return 0;
  }
  const std::string file = std::string(kMl8Head) + ml8_xor(body, data[0] == 1 ? Ml8Key::multipoint : Ml8Key::cng);
  fuzz::check_settings_file(file);
  return 0;
}
