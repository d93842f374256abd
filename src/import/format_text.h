#pragma once
// Small text helpers shared by the format units (which split lines by
// TextLines with LineEnds::lf): blank trimming, cells written into the
// TAB-separated table, and the outcomes they return.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "import/log_format.h"

namespace veltaro::format_text {

// Without leading and trailing blanks (spaces and TABs).
std::string_view trim(std::string_view s);

// The text without a leading UTF-8 byte-order mark.
std::string_view without_utf8_bom(std::string_view s);

// A field of a delimited line. A quoted field is the text between its quotes,
// with any doubled quote inside still doubled (append_cell undoubles it).
struct Field {
  std::string_view text;
  bool quoted = false;
};

// Splits a line at every separator outside double quotes; fields are trimmed
// of blanks, an unclosed quote runs to the line's end. The vector is reused.
void split_fields(std::string_view line, char separator, std::vector<Field>& out);

// ASCII letters compared case-blind, every other byte as it is.
bool equals_ascii_nocase(std::string_view a, std::string_view b);

// Appends a cell to a row of the table: a TAB, CR or LF inside would split the
// row, so each becomes a blank.
void append_cell(std::string& out, std::string_view cell);

// The same, with ',' as decimal mark turned into '.'.
void append_number_cell(std::string& out, std::string_view cell);

// A field as a cell: a quoted one with its doubled quotes made single.
void append_field(std::string& out, const Field& field);

// Appends the UTF-8 form of a code point (below 0x110000, not a surrogate).
void append_utf8(std::string& out, char32_t c);

FormatOutcome converted(LogFormat format, std::string text);
FormatOutcome refused(LogFormat format, FormatFault fault, Message reason);

}  // namespace veltaro::format_text
