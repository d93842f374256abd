#pragma once
// Colours of the change map and the corner cell that opens the output menu.
#include <cstdint>
#include <string_view>

namespace veltaro {

// R + 256*G + 65536*B, red in the low byte.
constexpr uint32_t pack_colour(uint32_t r, uint32_t g, uint32_t b) { return r + 256u * g + 65536u * b; }
constexpr uint32_t COLOUR_WHITE = pack_colour(255, 255, 255);

// Fill colour of a change-map cell from its text: white for 0 and for texts
// without digits, towards orange (255,135,0) up to +100 %, towards azure
// (0,135,255) down to -100 %; values beyond +-100 saturate.
uint32_t cell_colour(std::string_view text);

// The same colours with full colour reached at +-full_scale % instead of
// +-100 % (10 or 25 show the few per cent a tuner acts on); 100 and any value
// outside 1..100 give cell_colour(text).
uint32_t cell_colour(std::string_view text, int full_scale);

// Whether a point of the change map's client area lies over the corner cell
// [0, 0]; the right and bottom edges count as inside. Column 0 and row 0 never
// scroll, so no scroll offset enters.
constexpr bool over_corner_cell(int x, int y, int col0_width, int row0_height) {
  return x <= col0_width && y <= row0_height;
}

}  // namespace veltaro
