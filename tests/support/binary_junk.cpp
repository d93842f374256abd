/*
 * A linear congruential generator supplies the bytes, each taken from its better-mixed top eight
 * bits.
 */
#include "support/binary_junk.h"

namespace veltaro::test {

std::string binary_junk(size_t size, uint32_t seed) {
  std::string out(size, '\0');
  uint32_t x = seed;
  for (char& c : out) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return out;
}

}  // namespace veltaro::test
