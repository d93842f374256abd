#include "output/extended_product.h"

#include <bit>
#include <cmath>
#include <limits>

namespace veltaro {

namespace {

constexpr int64_t kOutOfRange = std::numeric_limits<int64_t>::min();

// a * b as a 128-bit number hi:lo, from 32-bit halves.
void multiply(uint64_t a, uint64_t b, uint64_t& hi, uint64_t& lo) {
  const uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
  const uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
  const uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
  const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  lo = (middle << 32) | (ll & 0xFFFFFFFFu);
  hi = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

// Rounds n / 2^shift to an integer, halves to even; n < 2^64.
uint64_t round_shifted(uint64_t n, int shift) {
  if (shift <= 0) return n;
  if (shift > 64) return 0;  // below 2^64 / 2^65 = 1/2
  if (shift == 64) return n > (uint64_t{1} << 63) ? 1 : 0;
  const uint64_t whole = n >> shift;
  const uint64_t rest = n & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// factor * magnitude * 2^scale, with the sign put back at the end (both
// roundings are symmetric about 0).
int64_t round_product(ExtendedFactor factor, bool negative, uint64_t magnitude, int scale) {
  if (magnitude == 0) return 0;
  uint64_t hi, lo;
  multiply(magnitude, factor.significand, hi, lo);
  int exponent = scale + factor.exponent;  // the product is hi:lo * 2^exponent

  // To a 64-bit significand, halves to even.
  uint64_t significand = lo;
  const int bits = hi != 0 ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
  if (bits > 64) {
    const int drop = bits - 64;  // 1 to 64
    significand = drop == 64 ? hi : (hi << (64 - drop)) | (lo >> drop);
    const uint64_t rest = drop == 64 ? lo : lo & ((uint64_t{1} << drop) - 1);
    const uint64_t half = uint64_t{1} << (drop - 1);
    exponent += drop;
    if (rest > half || (rest == half && (significand & 1) != 0)) {
      if (++significand == 0) {  // carried out of 64 bits: 2^64
        significand = uint64_t{1} << 63;
        ++exponent;
      }
    }
  }

  // Then to an integer, halves to even.
  uint64_t whole;
  if (exponent >= 0) {
    if (exponent >= 63 || significand > (uint64_t{1} << (63 - exponent)) - 1) return kOutOfRange;
    whole = significand << exponent;
  } else {
    whole = round_shifted(significand, -exponent);
  }
  if (whole > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return kOutOfRange;
  return negative ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
}

}  // namespace

int64_t extended_product(ExtendedFactor factor, float value) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? 0 : kOutOfRange;
  // value = m * 2^(e - 24) exactly: a float has 24 significant bits.
  int e = 0;
  const double fraction = std::frexp(std::fabs(static_cast<double>(value)), &e);
  const auto m = static_cast<uint64_t>(std::ldexp(fraction, 24));
  return round_product(factor, value < 0, m, e - 24);
}

int64_t extended_product(ExtendedFactor factor, int64_t value) {
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return round_product(factor, value < 0, magnitude, 0);
}

}  // namespace veltaro
