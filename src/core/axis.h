#pragma once
// The grid of a run as numbers: injection-time points (rows), speed points
// (columns) and the tolerances around them, read from the window's fields at
// the start of a run.
#include <array>
#include <cstdint>

namespace veltaro {

struct Axis {
  std::array<float, 256> vpr_points{};
  uint8_t vpr_count = 0;
  std::array<int32_t, 256> ob_points{};
  uint8_t ob_count = 0;
  float vpr_delta_minus = 0;
  float vpr_delta_plus = 0;
  uint16_t ob_delta_minus = 0;
  uint16_t ob_delta_plus = 0;
  float map_delta_minus = 0;
  float map_delta_plus = 0;
};

}  // namespace veltaro
