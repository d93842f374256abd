#pragma once
// The window's pictures and icon are compiled into the static library
// veltaro_gui; a static library's resources must be registered by a call
// before the first ":/..." path is opened.
//   ":/icons/veltaro.png"   window icon
//   ":/images/engine.png"   the about box's emblem
//   ":/images/map_grid.png" the about box's small picture
void init_veltaro_resources();
