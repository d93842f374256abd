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
  dialog.edit1 = std::string(fuzz::take_part(input, "\n"));
  dialog.edit2 = std::string(fuzz::take_part(input, "\n"));
  dialog.edit3 = std::string(input);
  const FillDialogFields typed = dialog;

  fuzz::FreshState fresh;
  State& s = *fresh;
  const std::vector<std::string> before = s.fields.l_vprysk.lines;
  const FillResult result = Button1Click(s, dialog);
  const std::vector<std::string>& lines = s.fields.l_vprysk.lines;
  if (result == FillResult::refused) {
    fuzz::check(lines == before, "a refused fill changed the list");
    fuzz::check(dialog.edit1 == typed.edit1 && dialog.edit2 == typed.edit2 && dialog.edit3 == typed.edit3,
                "a refused fill changed the fields");
    return 0;
  }
  fuzz::check(!lines.empty() && lines.size() <= static_cast<size_t>(FILL_MAX_LINES), "fill list size out of range");
  fuzz::check(lines.front() == dialog.edit1, "the list does not start at the minimum shown");
  return 0;
}
