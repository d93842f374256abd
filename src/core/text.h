#pragma once
// Number readers, line splitting and number formatting used by every part of
// the program. The readers never fail: a text without digits reads as 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltaro {


// 10 to the power n in wrapping 64-bit arithmetic; 1 for n <= 0.
int64_t pow10i(int32_t n);

// Reads every digit of the text, right to left; any '-' makes it negative;
// every other byte (',' and '.' included) is skipped.
int64_t text_to_int(std::string_view text);

// Reads digits right to left; ',' or '.' turns the digits to its right into
// a fraction; any '-' makes the result negative; other bytes are skipped.
double text_to_float(std::string_view text);

constexpr int MAX_FIELDS = 256;

// The fields of one line: field[1..count] view into the text that was split
// and stay valid as long as it does (field[0] is unused).
struct LineFields {
  std::array<std::string_view, MAX_FIELDS + 1> field{};
  int32_t count = 0;
};

// Which bytes end a line of a text.
enum class LineEnds : uint8_t {
  any,  // a lone CR, a lone LF and CR LF each (trip logs, whatever wrote them)
  lf,   // LF; a CR right before it, or at the text's end, is no part of the line,
        // a lone CR elsewhere is (converted logs, map, curve and settings files)
};

// First CR or LF in [p, end), or end: 16 bytes a step where SSE2 is there.
const char* find_line_end(const char* p, const char* end);

// The one line splitter: hands out the lines of a text one by one without
// their ends; a last line without an end is still a line, an empty text has
// none. Each line views into the text (line.data() - text.data() is where it
// starts), and each byte is looked at once.
class TextLines {
 public:
  explicit TextLines(std::string_view text, LineEnds ends = LineEnds::any)
      : pos_(text.data()), end_(text.data() + text.size()), ends_(ends) {}
  bool next(std::string_view& line);
  // Whether the line last given had its end (false for a last line without one).
  bool ended() const { return ended_; }
  // No line is left.
  bool done() const { return pos_ == end_; }
  // The text after the line last given.
  std::string_view rest() const { return {pos_, static_cast<size_t>(end_ - pos_)}; }

 private:
  const char* pos_;
  const char* end_;
  LineEnds ends_;
  bool ended_ = false;
};

// Splits the text at every separator, at most 256 fields: a 257th is never
// opened, the rest of the line is dropped.
LineFields split_line(std::string_view text, char separator);

// Nearest integer, an exact half to the even neighbour. Values that do not
// fit 64 bits (and NaN) give INT64_MIN, as the processor's conversion does.
int64_t round_half_even(double value);

// Engine speed as stored in a record: rounded half-even, low 16 bits kept.
uint16_t speed_from_float(double value);

// Fixed notation: rounded to `decimals` places, always that many digits after
// the separator, '-' for negative values, no grouping, no exponent.
std::string format_fixed(double value, int decimals, char separator);

// Room that format_fixed's text may take; a value whose text would need more
// gives no text at all.
inline constexpr size_t FIXED_TEXT_ROOM = 400;
// Writes format_fixed's text at out, which has FIXED_TEXT_ROOM bytes of room,
// and returns its length: the same bytes without a string of its own.
size_t format_fixed_to(char* out, double value, int decimals, char separator);
// Appends format_fixed's text to out.
void append_fixed(std::string& out, double value, int decimals, char separator);

// The text of a path after its last '\' or '/'.
std::string_view short_name(std::string_view path);

}  // namespace veltaro
