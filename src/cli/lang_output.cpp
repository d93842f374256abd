#include "cli/lang_output.h"

#include <cstdarg>
#include <vector>

#include "l10n/log_lines.h"
#include "l10n/wording.h"

namespace veltaro::cli {

namespace {
Lang g_lang = Lang::ru;
}

void set_output_lang(Lang lang) { g_lang = lang; }
Lang output_lang() { return g_lang; }

std::string shown(std::string_view text) {
  if (g_lang == Lang::ru) return std::string(text);
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    out += translate_line(text.substr(start, stop - start), g_lang);
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::string shown(const Message& message) { return worded(message, g_lang); }

void print_line(std::FILE* out, const Message& message) {
  const std::string text = shown(message);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
}

void print_lines(std::FILE* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return;
  }
  std::vector<char> text(static_cast<size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  const std::string line = shown(std::string_view(text.data(), static_cast<size_t>(n)));
  std::fwrite(line.data(), 1, line.size(), out);
}

}  // namespace veltaro::cli
