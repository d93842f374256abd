#pragma once
// The run's grid from the window's fields, and the injection-time presets.
namespace veltaro {

struct State;

// Reads l_vprysk, ob_min, ob_max, ob_step and the six tolerance fields into
// state.axis (logging the points, and with `strict` checking them; a failed
// check goes through log_error), then sizes and labels g_kor, g_benz and g_gaz
// and resets state.evidence to their shape.
void setup_axes(State& state, bool strict);

// Preset handler of s_vprysk: reads s_vprysk, writes l_vprysk (or asks the
// window for the fill dialog).
void s_vpryskChange(State& state);

}  // namespace veltaro
