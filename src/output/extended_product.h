#pragma once
// Products that decide the colour components of the change map and the print
// sizes: the factor is taken as the value with a 64-bit significand nearest
// to it (the x87 extended-precision literal), the exact product is rounded to
// a 64-bit significand, and that value to the nearest integer, halves to even.
// 50 * 2.55 thus comes out as exactly 127.5 (-> 128) and 23.75 * 1.2 just
// above 28.5 (-> 29), where a double product would give 127 and 28.
// Everything is integer arithmetic, so the results are the same on every
// platform, with or without an extended-precision type.
#include <cstdint>

namespace veltaro {

// significand * 2^exponent, with the significand's top bit set.
struct ExtendedFactor {
  uint64_t significand;
  int exponent;
};

inline constexpr ExtendedFactor FACTOR_2_55{0xA333333333333333u, -62};
inline constexpr ExtendedFactor FACTOR_1_2{0x999999999999999Au, -63};
inline constexpr ExtendedFactor FACTOR_1_1{0x8CCCCCCCCCCCCCCDu, -63};
inline constexpr ExtendedFactor FACTOR_0_1{0xCCCCCCCCCCCCCCCDu, -67};
inline constexpr ExtendedFactor FACTOR_0_2{0xCCCCCCCCCCCCCCCDu, -66};

// factor * value, rounded as above. value must be finite; a result beyond
// 64 bits gives INT64_MIN, as the processor's conversion does.
int64_t extended_product(ExtendedFactor factor, float value);
int64_t extended_product(ExtendedFactor factor, int64_t value);

}  // namespace veltaro
