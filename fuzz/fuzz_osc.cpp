// Any bytes as an AC STAG oscilloscope recording, as they stand and behind the
// signature (so that the fuzzer's inputs without it still reach the reader).
// The conversion must finish without a crash, read nothing outside the bytes,
// and give either a whole wide table or a refusal with its fault and reason.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "import/log_format.h"

namespace {

using veltaro::FormatOutcome;
using veltaro::fuzz::check;

void check_outcome(std::string_view bytes) {
  const FormatOutcome out = veltaro::convert_stag_osc(bytes);
  const bool signature = bytes.starts_with("Ugic_Osc");
  switch (out.kind) {
    case FormatOutcome::Kind::not_this_format:
      check(!signature, "a recording with the signature passed over");
      return;
    case FormatOutcome::Kind::refused:
      check(signature, "a refusal without the signature");
      check(out.fault != veltaro::FormatFault::none && !out.reason.empty(), "a refusal without fault or reason");
      check(out.table.text.empty(), "a refusal with a table");
      return;
    case FormatOutcome::Kind::converted:
      break;
  }
  check(signature, "converted without the signature");
  check(out.table.notes.size() == 1 && out.table.switching.value_or(-1) >= 0, "notes or switching count out of shape");
  const std::string& text = out.table.text;
  check(!text.empty() && text.back() == '\n', "the table does not end in a line end");
  // Every row has as many fields as the header and only digits and one point per field.
  const size_t header_end = text.find('\n');
  size_t tabs = 0;
  for (size_t i = 0; i < header_end; ++i) tabs += text[i] == '\t';
  check(tabs >= 3 && tabs <= 6, "header column count out of range");
  size_t row_tabs = 0;
  for (size_t i = header_end + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      check(row_tabs == tabs, "a row with another field count than the header");
      row_tabs = 0;
    } else if (c == '\t') {
      ++row_tabs;
    } else {
      check((c >= '0' && c <= '9') || c == '.', "a row with a byte that is no number");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = veltaro::fuzz::as_text(data, size);
  check_outcome(input);
  if (!input.starts_with("Ugic_Osc")) {
    // A buffer of the exact size, so that a read past the end is one past the allocation.
    const std::string signed_input = "Ugic_Osc" + std::string(input);
    check_outcome(signed_input);
  }
  return 0;
}
