// Any bytes as an engine-controller log: the examination with a fuzzed
// charset and separator choice, then the ECU correction method with fuzzed
// column choices, as a user may set them on the data-settings page.
//
// Input: the file, optionally followed by the line "#CHOICES#" and five bytes:
// the choices (bit 0 charset, bits 1-2 separator, bit 3 columns by hand, bit 4
// the third charset) and
// the items picked in cs_giri, cs_benz, cs_sft and cs_lft (255: nothing
// chosen). Without them: UTF-8, the separator found by counting, the columns
// the examination preselects; so a log file as it stands is an input too.
#include <cstdint>
#include <string>

#include "shell/axis_setup.h"
#include "shell/method_steps.h"
#include "shell/state.h"
#include "fuzz_support.h"
#include "shell/file_command.h"

namespace {

// A byte as an item choice: any item of the list, or none.
void choose(veltaro::PickList& list, uint8_t b) {
  const int n = static_cast<int>(list.items.size());
  list.index = (b == 255 || n == 0) ? -1 : b % n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  std::string_view input = fuzz::as_text(data, size);
  const std::string path = fuzz::input_file("ecu.csv", fuzz::take_part(input, "\n#CHOICES#\n"));
  const uint8_t choices = input.empty() ? 1 : fuzz::take_byte(input);
  uint8_t picks[4];
  for (uint8_t& p : picks) p = fuzz::take_byte(input);

  fuzz::FreshState fresh;
  State& s = *fresh;
  s.fields.cs_charset.index = (choices & 16) != 0 ? 2 : choices & 1;  // bit 4: CP1250
  s.fields.cs_splitter.index = (choices >> 1) & 3;
  s.fields.alg_select.index = method_ecu;
  inspect_file(s, path);
  if (choices & 8) {
    choose(s.fields.cs_giri, picks[0]);
    choose(s.fields.cs_benz, picks[1]);
    choose(s.fields.cs_sft, picks[2]);
    choose(s.fields.cs_lft, picks[3]);
  }
  s.calc_error = 0;
  setup_axes(s, true);
  fuzz::check(s.calc_error == 0, "the initial axis is refused");
  calc_ecu(s);
  fuzz::check(s.store.ecu_count >= 0 && s.store.ecu_count <= MAX_RECORDS, "ECU count out of range");
  const MapTable& t = s.fields.change_table;
  fuzz::check(t.col_count() == s.axis.ob_count + 1 && t.row_count() == s.axis.vpr_count + 1,
              "the change map lost its size");
  return 0;
}
