/*
 * Cuts text into lines and fields, reads numbers from it and writes numbers back as text.
 * TextLines and split_line hand out views into the caller's text, so nothing is copied. The
 * readers walk from the last character to the first and weight each digit by its place. In the
 * other direction, format_fixed and append_fixed both go through format_fixed_to, which works
 * small values out in exact integer arithmetic and leaves the rest to std::to_chars.
 */
#include "core/text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veltaro {

const char* find_line_end(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  // A step needs 16 whole bytes, so nothing past end is read; the plain loop below takes the tail.
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
    // Bit i of the mask stands for byte i, so the lowest set bit is the first line end: mask
    // 0b1000 gives p + 3.
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  for (; p != end; ++p)
    if (*p == '\n' || *p == '\r') return p;
  return end;
}

bool TextLines::next(std::string_view& line) {
  if (pos_ == end_) return false;
  if (ends_ == LineEnds::lf) {
    const auto* lf = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<size_t>(end_ - pos_)));
    const char* stop = lf != nullptr ? lf : end_;
    line = std::string_view(pos_, static_cast<size_t>(stop - pos_));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ended_ = lf != nullptr;
    pos_ = ended_ ? lf + 1 : end_;
    return true;
  }
  const char* stop = find_line_end(pos_, end_);
  line = std::string_view(pos_, static_cast<size_t>(stop - pos_));
  ended_ = stop != end_;
  if (!ended_) {
    pos_ = end_;
  } else if (*stop == '\r' && stop + 1 != end_ && stop[1] == '\n') {
    // CR LF is one end, not two, or an empty line would follow each line. The test against end_
    // comes first because stop[1] may lie outside the text.
    pos_ = stop + 2;
  } else {
    pos_ = stop + 1;
  }
  return true;
}

int64_t pow10i(int32_t n) {
  uint64_t result = 1;
  for (int32_t i = 0; i < n; ++i) result *= 10u;  // wraps on overflow
  return static_cast<int64_t>(result);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Place values for the usual short digit runs; longer runs fall back to pow10i.
struct PlaceValues {
  // 10^19 is the last power that fits uint64_t. It does not fit int64_t, so it is kept as wrapped
  // bits, which text_to_int casts back.
  int64_t v[20];
  constexpr PlaceValues() : v{} {
    uint64_t p = 1;
    for (int i = 0; i < 20; ++i) {
      v[i] = static_cast<int64_t>(p);
      p *= 10u;
    }
  }
};
constexpr PlaceValues kPlace;

inline int64_t place_value(int32_t k) { return k < 20 ? kPlace.v[k] : pow10i(k); }

}  // namespace

int64_t text_to_int(std::string_view text) {
  uint64_t total = 0;
  int32_t k = 0;
  bool negative = false;
  // k counts digits only, so skipped bytes do not shift the places: "1 200" reads as 1200, and
  // "12-5" as -125.
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c == '-') {
      negative = true;
    } else if (is_digit(c)) {
      total += static_cast<uint64_t>(c - '0') * static_cast<uint64_t>(place_value(k));
      ++k;
    }
  }
  if (negative) total = 0 - total;
  return static_cast<int64_t>(total);
}

double text_to_float(std::string_view text) {
  double acc = 0;
  int32_t k = 0;
  bool negative = false;
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c == '-') {
      negative = true;
    } else if (is_digit(c)) {
      const uint64_t term = static_cast<uint64_t>(c - '0') * static_cast<uint64_t>(place_value(k));
      acc += static_cast<double>(static_cast<int64_t>(term));
      ++k;
    } else if (c == ',' || c == '.') {
      // All that was read so far becomes the fraction, and the places start again at the units.
      // For "-12,5": 5 is divided by 10 to 0.5, then 2 and 10 are added, and the sign makes it
      // -12.5.
      acc /= static_cast<double>(place_value(k));
      k = 0;
    }
  }
  return negative ? -acc : acc;
}

LineFields split_line(std::string_view text, char separator) {
  LineFields out;
  if (text.empty()) return out;
  int32_t count = 1;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    out.field[count] = text.substr(start, i - start);
    if (count == MAX_FIELDS) {  // a 257th field would open: stop here
      out.count = count;
      return out;
    }
    ++count;
    start = i + 1;
  }
  // What follows the last separator is a field even when empty: "a;;" split at ';' gives "a", ""
  // and "", count 3. Only an empty text has count 0.
  out.field[count] = text.substr(start);
  out.count = count;
  return out;
}

int64_t round_half_even(double value) {
  // Beyond +-2^63 (and for NaN) the conversion has no value; keep what x86 gives.
  if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) return INT64_MIN;
  const double r = std::nearbyint(value);  // default rounding: nearest, ties to even
  if (!(r < 9223372036854775808.0)) return INT64_MIN;
  return static_cast<int64_t>(r);
}

uint16_t speed_from_float(double value) {
  // 65537 gives 1 and -1 gives 65535. NaN gives 0, since the low 16 bits of INT64_MIN are zero.
  return static_cast<uint16_t>(static_cast<uint64_t>(round_half_even(value)) & 0xFFFFu);
}

namespace {

constexpr uint64_t kPow10[10] = {1,         10,         100,         1000,         10000,
                                 100000,    1000000,    10000000,    100000000,    1000000000};

// n (the value times 10^D, rounded) as fixed notation with D decimals.
template <int D>
size_t write_fixed(char* out, bool negative, uint64_t n, char separator) {
  char* p = out;
  if (negative) *p++ = '-';
  // n = 1205 with D = 2 splits into 12 and 5 and is written as "12,05".
  uint64_t whole = n / kPow10[D];
  uint64_t fraction = n % kPow10[D];
  char digits[20];
  int k = 0;
  // Runs at least once, so a value below 1 still gets its "0" before the separator.
  do {
    digits[k++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  while (k > 0) *p++ = digits[--k];
  if constexpr (D > 0) {
    *p++ = separator;
    // Filled from the right over all D places, which keeps the leading zeros of the fraction.
    for (int i = D - 1; i >= 0; --i) {
      p[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    p += D;
  }
  return static_cast<size_t>(p - out);
}

// format_fixed_to for |value| < 1e9 and at most 9 decimals, the values of the
// map tables: the same digits as std::to_chars, whose general routine costs
// several hundred instructions a value. value * 10^decimals is m * 10^d * 2^e
// for the double's integer significand m, worked out exactly in 128 bits and
// rounded half to even as to_chars rounds.
size_t format_fixed_small(char* out, double value, double magnitude, int decimals, char separator) {
  const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
  // magnitude has no sign bit, so the shift leaves the exponent alone.
  const int biased = static_cast<int>(bits >> 52);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    // Normal numbers have an implied top bit that is not stored. Subnormals (biased 0) lack it and
    // keep the exponent -1074.
    m |= uint64_t{1} << 52;
    e = biased - 1075;
  }
  // Below 1e9 the exponent is negative and m * 10^9 < 2^83.
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPow10[decimals];
  uint64_t n = 0;
  // From 120 on, the scaled value is below 2^83 / 2^120, far under one half, so n stays 0. The
  // limit also keeps the shifts within 128 bits.
  if (-e < 120) {
    const int s = -e;
    const unsigned __int128 q = scaled >> s;
    const unsigned __int128 rest = scaled - (q << s);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
    // 0.125 with 2 decimals is 12.5 scaled: q = 12 is even, so the tie stays at 12. 0.375 is 37.5:
    // q = 37 is odd, so it becomes 38.
    n = static_cast<uint64_t>(q) + ((rest > half || (rest == half && (q & 1))) ? 1 : 0);
  }
  switch (decimals) {  // constant divisors: multiplications, not divisions
    case 0: return write_fixed<0>(out, value < 0, n, separator);
    case 1: return write_fixed<1>(out, value < 0, n, separator);
    case 2: return write_fixed<2>(out, value < 0, n, separator);
    case 3: return write_fixed<3>(out, value < 0, n, separator);
    case 4: return write_fixed<4>(out, value < 0, n, separator);
    case 5: return write_fixed<5>(out, value < 0, n, separator);
    case 6: return write_fixed<6>(out, value < 0, n, separator);
    case 7: return write_fixed<7>(out, value < 0, n, separator);
    case 8: return write_fixed<8>(out, value < 0, n, separator);
    default: return write_fixed<9>(out, value < 0, n, separator);
  }
}

}  // namespace

size_t format_fixed_to(char* out, double value, int decimals, char separator) {
  // -0.0 also compares equal to 0 and is replaced here. A negative value that merely rounds to
  // zero keeps its sign: -0.001 with 2 decimals gives "-0,00".
  if (value == 0) value = 0;  // an exact zero is never shown as negative
  const double magnitude = std::fabs(value);
  // NaN fails the comparison and so goes to std::to_chars, as infinities do.
  if (decimals >= 0 && decimals <= 9 && magnitude < 1e9)
    return format_fixed_small(out, value, magnitude, decimals, separator);
  const auto res = std::to_chars(out, out + FIXED_TEXT_ROOM, value, std::chars_format::fixed, decimals);
  if (res.ec != std::errc{}) return 0;
  for (char* c = out; c != res.ptr; ++c)
    if (*c == '.') *c = separator;
  return static_cast<size_t>(res.ptr - out);
}

std::string format_fixed(double value, int decimals, char separator) {
  char buf[FIXED_TEXT_ROOM];
  return std::string(buf, format_fixed_to(buf, value, decimals, separator));
}

void append_fixed(std::string& out, double value, int decimals, char separator) {
  char buf[FIXED_TEXT_ROOM];
  out.append(buf, format_fixed_to(buf, value, decimals, separator));
}

std::string_view short_name(std::string_view path) {
  // Either separator counts, whichever comes last; a path that ends in one gives an empty name.
  const size_t pos = path.find_last_of("\\/");
  return pos == std::string_view::npos ? path : path.substr(pos + 1);
}

}  // namespace veltaro
