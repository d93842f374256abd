#pragma once
// Axis points, tolerances and the sizing of the three map tables.
namespace veltaro {

struct State;

void setup_axes(State& state, bool strict);

// Preset handler of s_vprysk: fills l_vprysk for the chosen preset.
void s_vpryskChange(State& state);

}  // namespace veltaro
