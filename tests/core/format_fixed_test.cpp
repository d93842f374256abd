// format_fixed_to's own digit routine for table values against std::to_chars,
// which it stands in for: the same bytes, exact halves included.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/text.h"

namespace veltaro {
namespace {

std::string with_to_chars(double v, int decimals, char separator) {
  // -0.0 == 0 holds, so this turns a negative zero into a plain one, which to_chars would write
  // with its sign. A value that only rounds to zero keeps it: -0.004 at two decimals gives
  // "-0,00".
  if (v == 0) v = 0;
  char buf[FIXED_TEXT_ROOM];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == '.') c = separator;
  return s;
}

std::string written(double v, int decimals, char separator) {
  char buf[FIXED_TEXT_ROOM];
  // The returned length bounds the text, so no terminator is needed in buf.
  return std::string(buf, format_fixed_to(buf, v, decimals, separator));
}

TEST(FormatFixed, AsToChars) {
  // At two decimals 0.125 is an exact half and goes to the even 0.12, while 1.005 is stored
  // slightly below its half and gives 1.00.
  const double edges[] = {0.125, 0.375, 2.5, 3.5, 0.5, 1.5, -0.125, -2.5, 0.0625, 0.005, 0.015, 0.025, -0.005,
                          -0.004, 1e-300, -1e-300, 5e-324, 999999999.995, 999999999.5, 1e9, -1e9, 123456789.125,
                          1.0 / 3, 0.1, 0.2, 0.3, 26.4f, 1.005, 2.675, -0.0, 0.0,
                          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double v : edges)
    for (int d = 0; d <= 12; ++d) EXPECT_EQ(written(v, d, ','), with_to_chars(v, d, ',')) << v << " " << d;

  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200000; ++i) {
    const int d = static_cast<int>(rng() % 10);
    double v;
    switch (rng() % 3) {
      case 0: v = std::bit_cast<double>(rng()); break;  // any double, NaN and huge ones included
      case 1: v = static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) / std::pow(10.0, rng() % 8); break;
      // A 53-bit integer scaled by 2^-80 to 2^9: exact binary fractions below 2^62.
      default: v = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 90) - 80); break;
    }
    ASSERT_EQ(written(v, d, '.'), with_to_chars(v, d, '.')) << std::bit_cast<uint64_t>(v) << " " << d;
  }
}

}  // namespace
}  // namespace veltaro
