// Any bytes through every unit of the format step (the binary recording's
// too). Each must finish without a crash or a hang; what it gives must keep
// the outcome's promises: a converted wide table has a header line and rows
// of as many fields, LF-ended; a refusal names its fault in one line; a file
// that is not the format carries no fault and no table.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "import/log_format.h"

namespace {

using veltaro::FormatOutcome;
using veltaro::LogFormat;

void check_wide(const std::string& text) {
  using veltaro::fuzz::check;
  check(!text.empty() && text.back() == '\n', "wide table not ended by LF");
  check(text.find('\r') == std::string::npos, "CR in a wide table");
  size_t fields = 0;
  size_t header_fields = 0;
  bool header = true;
  for (const char c : text) {
    if (c == '\t') {
      ++fields;
    } else if (c == '\n') {
      if (header) {
        header_fields = fields;
        header = false;
      }
      check(fields == header_fields, "a row with another field count than the header");
      fields = 0;
    }
  }
}

void check_outcome(const FormatOutcome& o, LogFormat own) {
  using veltaro::fuzz::check;
  switch (o.kind) {
    case FormatOutcome::Kind::not_this_format:
      check(o.fault == veltaro::FormatFault::none && o.reason.empty() && o.table.text.empty(),
            "not this format with a fault or a table");
      break;
    case FormatOutcome::Kind::refused:
      check(o.format == own && o.fault != veltaro::FormatFault::none, "refusal without its format or fault");
      check(!o.reason.empty() && veltaro::russian(o.reason).find('\n') == std::string::npos,
            "refusal reason not one line");
      break;
    case FormatOutcome::Kind::converted:
      check(o.format == own && o.table.format == own, "converted table without its format");
      if (own != LogFormat::utf16 && own != LogFormat::stag_osc) check_wide(o.table.text);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  const std::string_view bytes = fuzz::as_text(data, size);
  check_outcome(convert_obd_long(bytes), LogFormat::obd_long);
  check_outcome(convert_me7_logger(bytes), LogFormat::me7_logger);
  check_outcome(convert_vcds(bytes), LogFormat::vcds);
  const FormatOutcome western = convert_vcds(bytes);
  const FormatOutcome polish = convert_vcds(bytes, Charset::cp1250);
  check_outcome(polish, LogFormat::vcds);
  // The charset changes the names only: never whether the log is VCDS's.
  fuzz::check(polish.kind == western.kind, "the charset decided the VCDS format");
  check_outcome(convert_utf16(bytes), LogFormat::utf16);
  const FormatOutcome osc = convert_stag_osc(bytes);
  fuzz::check(osc.kind != FormatOutcome::Kind::converted || osc.table.format == LogFormat::stag_osc,
              "recording converted without its format");
  return 0;
}
