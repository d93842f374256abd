#pragma once
// The key=value lines of a controller program's settings file (INI-like
// text: a line that starts with '[' opens a section, any other line holding
// '=' is a key, split at its first '='). Only positions are given, so the
// file can be edited value by value and every other byte copied as it is.
#include <cstddef>
#include <string_view>

#include "core/text.h"

namespace veltaro {

struct IniEntry {
  std::string_view section;  // between '[' and ']' of the header above it; empty before any header
  std::string_view key;      // before the first '='
  size_t value_offset = 0;   // the value's first byte in the whole text
  size_t value_length = 0;   // up to the line end, a CR before the LF left out
};

// Calls visit(const IniEntry&) for every key line in text order; lines end in
// LF or CR LF. A header without ']' names the rest of its line. Stops early
// when visit returns false.
template <typename Visit>
void scan_ini(std::string_view text, Visit&& visit) {
  std::string_view section;
  TextLines lines(text, LineEnds::lf);
  for (std::string_view line; lines.next(line);) {
    const auto pos = static_cast<size_t>(line.data() - text.data());
    if (!line.empty() && line[0] == '[') {
      const size_t close = line.find(']');
      section = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    } else if (const size_t eq = line.find('='); eq != std::string_view::npos) {
      IniEntry e;
      e.section = section;
      e.key = line.substr(0, eq);
      e.value_offset = pos + eq + 1;
      e.value_length = line.size() - eq - 1;
      if (!visit(static_cast<const IniEntry&>(e))) return;
    }
  }
}

// A value of the text: where it stands and, read as a whole number, what it says.
struct KeyValue {
  size_t offset = 0, length = 0;
  int value = 0;
};

// The number after `prefix` in a key: plain decimal digits, no sign and no
// leading zero (so that "M2XP05" is no alias of "M2XP5"); -1 when the key is
// no such key or the number is above 9999.
int indexed_key(std::string_view key, std::string_view prefix);

// Whether the text is a whole decimal number without sign, blanks or leading
// zeros, at most 9 digits; its value in `value`.
bool whole_number(std::string_view text, int& value);

}  // namespace veltaro

namespace veltaro {

// How many section header lines name `section` ("[Model]" for "Model").
int count_sections(std::string_view text, std::string_view section);

}  // namespace veltaro
