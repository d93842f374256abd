// UTF-16 text with a byte-order mark, decoded to UTF-8 as it stands: its own
// separators and line ends are kept, the mark is dropped. The mark promises
// UTF-16, so a file that breaks it (an odd byte count, a surrogate without its
// pair) is refused rather than patched: a patched log would hide a cut or a
// wrong file.
#include <string>

#include "import/format_text.h"
#include "import/log_format.h"

namespace veltaro {

FormatOutcome convert_utf16(std::string_view bytes) {
  using format_text::refused;
  if (bytes.size() < 2) return {};
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  bool little = false;
  if (b0 == 0xFF && b1 == 0xFE) {
    little = true;
  } else if (!(b0 == 0xFE && b1 == 0xFF)) {
    return {};
  }
  if (bytes.size() % 2 != 0) {
    return refused(LogFormat::utf16, FormatFault::bad_encoding,
                   VT_TR("LogLine", "Файл UTF-16 обрывается на половине символа: нечётное число байтов."));
  }
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t i) -> char32_t {
    const unsigned char lo = little ? p[2 * i] : p[2 * i + 1];
    const unsigned char hi = little ? p[2 * i + 1] : p[2 * i];
    return static_cast<char32_t>(hi) << 8 | lo;
  };
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 1; i < units; ++i) {
    const char32_t u = unit(i);
    if (u < 0xD800 || u > 0xDFFF) {
      format_text::append_utf8(out, u);
      continue;
    }
    const char32_t next = i + 1 < units ? unit(i + 1) : 0;
    if (u > 0xDBFF || next < 0xDC00 || next > 0xDFFF) {
      return refused(LogFormat::utf16, FormatFault::bad_encoding,
                     msg(VT_TR("LogLine", "В файле UTF-16 суррогат без пары (байт %1)."), 2 * i));
    }
    format_text::append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
    ++i;
  }
  return format_text::converted(LogFormat::utf16, std::move(out));
}

}  // namespace veltaro
