/*
 * Keeps one output language for the whole program; main sets it before the first message, and
 * until then it is Russian.
 */
#include "cli/lang_output.h"

#include "l10n/wording.h"

namespace veltaro::cli {

namespace {
Lang g_lang = Lang::ru;
}

void set_output_lang(Lang lang) { g_lang = lang; }
Lang output_lang() { return g_lang; }

std::string shown(const Message& message) { return worded(message, g_lang); }

void print_line(std::FILE* out, const Message& message) {
  const std::string text = shown(message);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
}

}  // namespace veltaro::cli
