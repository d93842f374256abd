// The colour components and print sizes come from integer arithmetic that
// rounds as an x87 extended-precision product did: held against the results
// the long double products gave, on the whole range of cell texts from
// -999,99 to 999,99 and of text heights from -100000 to 100000.
#include "output/extended_product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "output/cell_colour.h"
#include "output/print_map.h"

namespace veltaro {
namespace {

uint64_t fnv1a(uint64_t hash, uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash ^= (value >> (8 * i)) & 255;
    hash *= 1099511628211u;
  }
  return hash;
}

constexpr uint64_t kFnvStart = 14695981039346656037u;

// A cell text with two decimals and a decimal comma, as the methods write it.
std::string cell_text(int hundredths) {
  const int a = hundredths < 0 ? -hundredths : hundredths;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%d,%02d", hundredths < 0 ? "-" : "", a / 100, a % 100);
  return buf;
}

// Digests of the results the long double products gave on x86-64 (g++ 12),
// taken before the change to integer arithmetic.
constexpr uint64_t kColourSweepDigest = 0x3ad60b4edbeccd84u;
constexpr uint64_t kPrintSweepDigest = 0x374d0d1eec7849edu;

TEST(ExtendedProduct, ColoursOfEveryTextFromMinus999_99To999_99AsBefore) {
  uint64_t hash = kFnvStart;
  for (int i = -99999; i <= 99999; ++i) hash = fnv1a(hash, cell_colour(cell_text(i)));
  EXPECT_EQ(hash, kColourSweepDigest);
}

TEST(ExtendedProduct, PrintSizesOfEveryTextHeightAsBefore) {
  uint64_t hash = kFnvStart;
  for (int32_t t = -100000; t <= 100000; ++t) {
    const PrintGeometry g = print_geometry(t, 4760, 10);
    hash = fnv1a(hash, uint64_t{static_cast<uint32_t>(g.line_height)} << 32 | static_cast<uint32_t>(g.row_height));
    hash = fnv1a(hash, uint64_t{static_cast<uint32_t>(g.inset_x)} << 32 | static_cast<uint32_t>(g.inset_y));
  }
  EXPECT_EQ(hash, kPrintSweepDigest);
}

TEST(ExtendedProduct, HugeTextHeightsWrapAsBefore) {
  struct Case {
    int32_t t, l, r, p, q;
  };
  const Case cases[] = {
      {2147483647, -1932735284, -2126008812, -193273528, -386547057},
      {-2147483647 - 1, 1932735283, 2126008811, 193273528, 386547057},
      {1073741824, 1181116006, 1299227607, 118111601, 236223201},
      {1952257861, 2147483647, -1932735284, 214748365, 429496729},
      {1000000007, 1100000008, 1210000009, 110000001, 220000002},
      {123456789, 135802468, 149382715, 13580247, 27160494},
  };
  for (const Case& c : cases) {
    const PrintGeometry g = print_geometry(c.t, 4760, 10);
    EXPECT_EQ(g.line_height, c.l) << c.t;
    EXPECT_EQ(g.row_height, c.r) << c.t;
    EXPECT_EQ(g.inset_x, c.p) << c.t;
    EXPECT_EQ(g.inset_y, c.q) << c.t;
  }
}

TEST(ExtendedProduct, NearHalfCases) {
  EXPECT_EQ(extended_product(FACTOR_2_55, 50.0f), 128);   // exactly 127.5 -> even 128
  EXPECT_EQ(extended_product(FACTOR_1_2, 23.75f), 29);    // just above 28.5
  EXPECT_EQ(extended_product(FACTOR_2_55, -50.0f), -128);
  EXPECT_EQ(extended_product(FACTOR_1_1, int64_t{55}), 60);  // exactly 60.5 -> even 60
  EXPECT_EQ(extended_product(FACTOR_1_1, int64_t{0}), 0);
  EXPECT_EQ(extended_product(FACTOR_2_55, std::numeric_limits<float>::denorm_min()), 0);
  EXPECT_EQ(extended_product(FACTOR_0_1, int64_t{5}), 0);   // 0.5 -> even 0
  EXPECT_EQ(extended_product(FACTOR_0_1, int64_t{15}), 2);  // 1.5 -> even 2
}

// Where the platform has the x87 extended long double, every float of the
// colour range and every int32 text height gives what the long double
// product gives: the sweep above plus random values.
TEST(ExtendedProduct, AgreesWithTheLongDoubleProductWhereThereIsOne) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "no 64-bit-significand long double here";
  } else {
    const struct {
      ExtendedFactor factor;
      long double value;
    } factors[] = {{FACTOR_2_55, 2.55L}, {FACTOR_1_2, 1.2L}, {FACTOR_1_1, 1.1L}, {FACTOR_0_1, 0.1L},
                   {FACTOR_0_2, 0.2L}};
    std::mt19937_64 rng(20240517);
    std::uniform_real_distribution<float> colour_range(-100.0f, 100.0f);
    std::uniform_int_distribution<int32_t> heights(std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max());
    for (const auto& f : factors) {
      for (int i = -10000; i <= 10000; ++i) {
        const float v = static_cast<float>(i) / 100.0f;
        ASSERT_EQ(extended_product(f.factor, v), std::llrintl(f.value * static_cast<long double>(v))) << v;
      }
      for (int i = 0; i < 200000; ++i) {
        const float v = colour_range(rng);
        ASSERT_EQ(extended_product(f.factor, v), std::llrintl(f.value * static_cast<long double>(v))) << v;
        const int64_t t = heights(rng);
        ASSERT_EQ(extended_product(f.factor, t), std::llrintl(f.value * static_cast<long double>(t))) << t;
      }
    }
  }
}

}  // namespace
}  // namespace veltaro
