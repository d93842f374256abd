/*
 * Cuts delimited text into fields, writes them as cells of a TAB-separated row, and wraps the
 * finished text or a refusal in a FormatOutcome. split_fields and trim return views into the
 * caller's text and copy nothing, so that text must outlive the fields. The append functions add
 * to the end of a string the caller owns; TABs and line ends between cells are the caller's job.
 */
#include "import/format_text.h"

#include <utility>

namespace veltaro::format_text {

// A CR or LF at either end is not a blank here and stays; text of blanks alone comes back empty.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view without_utf8_bom(std::string_view s) {
  if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  return s;
}

// The line a,"b""c", gives three fields: a, then b""c marked quoted, then an empty one for the end
// after the last separator. An empty line gives one empty field.
void split_fields(std::string_view line, char separator, std::vector<Field>& out) {
  out.clear();
  const size_t n = line.size();
  size_t i = 0;
  while (true) {
    size_t start = i;
    while (start < n && (line[start] == ' ' || line[start] == '\t')) ++start;
    if (start < n && line[start] == '"') {
      size_t j = start + 1;
      while (j < n) {
        if (line[j] == '"') {
          // A doubled quote is stepped over as a pair, so it cannot close the field.
          if (j + 1 < n && line[j + 1] == '"') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      out.push_back({line.substr(start + 1, j - start - 1), true});
      // Text between the closing quote and the next separator is dropped.
      const size_t next = j < n ? line.find(separator, j + 1) : std::string_view::npos;
      if (next == std::string_view::npos) return;
      i = next + 1;
    } else {
      const size_t next = line.find(separator, i);
      out.push_back({trim(line.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i)), false});
      if (next == std::string_view::npos) return;
      i = next + 1;
    }
  }
}

bool equals_ascii_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

void append_cell(std::string& out, std::string_view cell) {
  for (const char c : cell) out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
}

void append_number_cell(std::string& out, std::string_view cell) {
  for (const char c : cell) {
    if (c == ',') {
      out.push_back('.');
    } else {
      out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
    }
  }
}

void append_field(std::string& out, const Field& field) {
  // Doubled quotes in an unquoted field are plain text and stay doubled.
  if (!field.quoted || field.text.find("\"\"") == std::string_view::npos) {
    append_cell(out, field.text);
    return;
  }
  std::string_view t = field.text;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
    // Skips the second quote of a pair, so four in a row become two.
    if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') ++i;
  }
}

// U+0416 takes the two-byte branch: 0xC0 | 0x10 and 0x80 | 0x16 give D0 96.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

FormatOutcome converted(LogFormat format, std::string text) {
  FormatOutcome o;
  o.kind = FormatOutcome::Kind::converted;
  o.format = format;
  o.table.format = format;
  o.table.text = std::move(text);
  return o;
}

FormatOutcome refused(LogFormat format, FormatFault fault, Message reason) {
  FormatOutcome o;
  o.kind = FormatOutcome::Kind::refused;
  o.format = format;
  o.fault = fault;
  o.reason = std::move(reason);
  return o;
}

}  // namespace veltaro::format_text
