/*
 * Turns one status field of a log row into open, closed or unknown. The characters in the field
 * choose the path: digits without letters are read as a flag or a code, and text with letters is
 * upper-cased and searched for words. Open words are tried before closed ones, and a field that
 * matches nothing stays unknown.
 */
#include "import/fuel_status.h"

#include <array>

#include "core/text.h"
#include "import/charset.h"
#include "import/log_file.h"

namespace veltaro {

namespace {

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "OL", "OL-Drive", "CL": the code as a word of its own.
bool has_word(std::string_view upper, std::string_view word) {
  // Going on one byte after a rejected match finds a later whole word: in "COLD OL" the match at 1
  // has letters on both sides, the one at 5 stands alone.
  for (size_t at = upper.find(word); at != std::string_view::npos; at = upper.find(word, at + 1)) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    const bool before = at > 0 && letter(upper[at - 1]);
    const bool after = at + word.size() < upper.size() && letter(upper[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

}  // namespace

Loop loop_of(std::string_view field, bool flag) {
  size_t digits = 0, letters = 0;
  for (const char c : field) {
    digits += c >= '0' && c <= '9';
    // Bytes from 0x80 up belong to non-ASCII UTF-8 characters, so Cyrillic text reaches the word
    // search.
    letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
  }
  if (digits > 0 && letters == 0) {
    const double value = text_to_float(field);
    if (flag) return value == 0 ? Loop::open : Loop::closed;
    const int64_t code = round_half_even(value);
    if (code == 1 || code == 4 || code == 8) return Loop::open;
    if (code == 2 || code == 16) return Loop::closed;
    return Loop::unknown;
  }
  if (letters == 0) return Loop::unknown;
  const std::string upper = utf8_simple_upper(field);
  if (has(upper, "OPEN") || has(upper, "РАЗОМК") || has(upper, "ОТКРЫТ") || has(upper, "OTWART") ||
      has(upper, "РОЗІМК") || has_word(upper, "OL"))
    return Loop::open;
  if (has(upper, "CLOSED") || has(upper, "ЗАМКН") || has(upper, "ЗАКРЫТ") || has(upper, "ZAMKNI") ||
      has_word(upper, "CL"))
    return Loop::closed;
  return Loop::unknown;
}

}  // namespace veltaro
