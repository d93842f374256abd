// Which gas record an engine-controller record pairs with.
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/sync.h"

namespace veltaro {
namespace {

struct IndexCase {
  int32_t e;
  float k;
  int32_t b;
  int32_t gas_count;
  int32_t expected;
};

TEST(AlignedIndex, RoundsHalvesToEvenAddsTheOffsetAndClamps) {
  const IndexCase cases[] = {
      {3, 0.5f, 0, 10, 2},            // 1,5 -> 2
      {5, 0.5f, 0, 10, 2},            // 2,5 -> 2
      {7, 0.5f, 0, 10, 4},            // 3,5 -> 4
      {4, 1.0f, 3, 10, 7},
      {0, 1.0f, -5, 10, 0},           // before the first gas record
      {20, 1.0f, 0, 10, 9},           // beyond the last one
      {2, 1.0f, 2147483647, 10, 0},   // the sum wraps to a negative 32-bit value
      {131071, 2.0f, 0, 131072, 131071},
  };
  for (const auto& c : cases)
    EXPECT_EQ(aligned_index(c.e, c.k, c.b, c.gas_count), c.expected) << c.e << " " << c.k << " " << c.b;
}

}  // namespace
}  // namespace veltaro
