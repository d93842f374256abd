// Any texts in the three fields of the injection-time fill dialog: the fill
// either refuses and changes nothing, or writes a bounded list that starts at
// the minimum it shows.
//
// Input: the minimum, maximum and step texts, one a line.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/state.h"
#include "fuzz_support.h"
#include "shell/fill_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  std::string_view input = fuzz::as_text(data, size);
  FillDialogFields dialog;
  dialog.minimum = std::string(fuzz::take_part(input, "\n"));
  dialog.maximum = std::string(fuzz::take_part(input, "\n"));
  dialog.step = std::string(input);
  const FillDialogFields typed = dialog;

  fuzz::FreshState fresh;
  State& s = *fresh;
  const std::vector<std::string> before = s.fields.l_vprysk.lines;
  const FillResult result = fill_points(s, dialog);
  const std::vector<std::string>& lines = s.fields.l_vprysk.lines;
  if (result == FillResult::refused) {
    fuzz::check(lines == before, "a refused fill changed the list");
    fuzz::check(dialog.minimum == typed.minimum && dialog.maximum == typed.maximum && dialog.step == typed.step,
                "a refused fill changed the fields");
    return 0;
  }
  fuzz::check(!lines.empty() && lines.size() <= static_cast<size_t>(FILL_MAX_LINES), "fill list size out of range");
  fuzz::check(lines.front() == dialog.minimum, "the list does not start at the minimum shown");
  return 0;
}
