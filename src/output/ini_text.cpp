/*
 * Strict parsers for the numbers and headers of a settings file: indexed_key cuts off the prefix
 * and leaves the digits to whole_number, while count_sections walks the lines by itself.
 */
#include "output/ini_text.h"

namespace veltaro {

bool whole_number(std::string_view text, int& value) {
  // Nine digits reach at most 999999999, so the sum below cannot overflow an int.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}

int indexed_key(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix)) return -1;
  const std::string_view digits = key.substr(prefix.size());
  int n = 0;
  if (digits.size() > 4 || !whole_number(digits, n)) return -1;
  return n;
}

}  // namespace veltaro

namespace veltaro {

int count_sections(std::string_view text, std::string_view section) {
  int n = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t lf = text.find('\n', pos);
    const size_t end = lf == std::string_view::npos ? text.size() : lf;
    const std::string_view line = text.substr(pos, end - pos);
    // The size test makes the index of ']' valid; text after the ']' is ignored.
    if (line.size() > section.size() + 1 && line[0] == '[' && line.substr(1, section.size()) == section &&
        line[section.size() + 1] == ']')
      ++n;
    if (lf == std::string_view::npos) break;
    pos = lf + 1;
  }
  return n;
}

}  // namespace veltaro
