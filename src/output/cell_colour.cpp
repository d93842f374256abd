#include "output/cell_colour.h"

#include <cmath>
#include <limits>

#include "core/text.h"

namespace veltaro {

namespace {

// The products are formed in x87 extended precision (64-bit significand) and
// rounded half-even: this settles the near-half cases the same way every time,
// 50 * 2.55 is exactly 127.5 (-> 128) and 23.75 * 1.2 lies just above 28.5
// (-> 29), where double products would give other components.
static_assert(std::numeric_limits<long double>::digits == 64,
              "cell colours need the x87 extended long double (64-bit significand)");

int32_t scaled(long double factor, float v) {
  return static_cast<int32_t>(std::llrintl(factor * static_cast<long double>(v)));
}

}  // namespace

uint32_t cell_colour(std::string_view text) {
  float v = static_cast<float>(text_to_float(text));
  // A digit run long enough to wrap the place values can read as NaN: treat
  // it as a cell without a value.
  if (v == 0 || std::isnan(v)) return COLOUR_WHITE;
  if (v < -100) v = -100;
  if (v > 100) v = 100;
  if (v >= 0) {
    return pack_colour(255, static_cast<uint32_t>(255 - scaled(1.2L, v)),
                       static_cast<uint32_t>(255 - scaled(2.55L, v)));
  }
  return pack_colour(static_cast<uint32_t>(255 + scaled(2.55L, v)),
                     static_cast<uint32_t>(255 + scaled(1.2L, v)), 255);
}

}  // namespace veltaro
