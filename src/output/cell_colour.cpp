#include "output/cell_colour.h"

#include <cmath>

#include "core/text.h"
#include "output/extended_product.h"

namespace veltaro {

namespace {

// The components' near-half cases are settled as an extended-precision
// product would settle them (output/extended_product.h).
int32_t scaled(ExtendedFactor factor, float v) { return static_cast<int32_t>(extended_product(factor, v)); }

}  // namespace

uint32_t cell_colour(std::string_view text) { return cell_colour(text, 100); }

uint32_t cell_colour(std::string_view text, int full_scale) {
  float v = static_cast<float>(text_to_float(text));
  // Stretched so that +-full_scale reaches where +-100 does.
  if (full_scale > 0 && full_scale < 100) v = static_cast<float>(static_cast<double>(v) * 100.0 / full_scale);
  // A digit run long enough to wrap the place values can read as NaN: treat
  // it as a cell without a value.
  if (v == 0 || std::isnan(v)) return COLOUR_WHITE;
  if (v < -100) v = -100;
  if (v > 100) v = 100;
  if (v >= 0) {
    return pack_colour(255, static_cast<uint32_t>(255 - scaled(FACTOR_1_2, v)),
                       static_cast<uint32_t>(255 - scaled(FACTOR_2_55, v)));
  }
  return pack_colour(static_cast<uint32_t>(255 + scaled(FACTOR_2_55, v)),
                     static_cast<uint32_t>(255 + scaled(FACTOR_1_2, v)), 255);
}

}  // namespace veltaro
